#pragma once
#include <cstdint>
// Writes the board, the task progress and the blueprints to the preference store as one JSON text,
// with the clock and the running combinations under a key of their own, and rebuilds the board
// from them. One manager lives for the whole program: the first one kept
// across scenes, later copies remove themselves.
#include <string>
#include <vector>

#include "game/board/recipe_book.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;
class Scene;
struct SaveGameData;

class SaveManager : public Behaviour<SaveManager> {
 public:
  static constexpr const char* kSaveKey = "SaveGameData";
  static constexpr const char* kBlueprintIndexKey = "BlueprintNextIndex";

  static inline Ref<SaveManager> instance;

  bool isLoading = false;
  SharedRecipeBook recipeBook;
  Ref<GameObject> blueprintTemplate;

  void SaveGame();
  void SaveGameDelayed();
  void LoadGame();

  void OnCreate() override;
  void OnRemove() override;

 private:
  Routine SaveAfterOneFrame(const Scene* requestedIn);
  // The frame whose requests already have a save waiting (0: none waits).
  uint64_t queuedFrame_ = 0;
  // The copies in the order of data.objects; null where an entry was skipped.
  std::vector<GameObject*> RestoreObjects(const SaveGameData& data);
  void RestoreBlueprints(const SaveGameData& data);
  void RestoreTasks(const SaveGameData& data);
};

}  // namespace cb

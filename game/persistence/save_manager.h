#pragma once
#include <cstddef>
#include <cstdint>
// Writes the board, the task progress and the blueprints to the preference store as one JSON text,
// with the clock and the running combinations under a key of their own, and rebuilds the board
// from them. One manager lives for the whole program: the first one kept
// across scenes, later copies remove themselves.
#include <string>
#include <vector>

#include "game/board/recipe_book.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;
class Scene;
struct SaveGameData;
struct SaveObjectData;

class SaveManager : public Behaviour<SaveManager> {
 public:
  static constexpr const char* kSaveKey = "SaveGameData";
  static constexpr const char* kBlueprintIndexKey = "BlueprintNextIndex";
  // A stored save that could not be read is copied here before anything else happens.
  static constexpr const char* kDamagedSaveKey = "DamagedSaveGameData";

  static inline Ref<SaveManager> instance;

  // From LoadGame until the restored board is whole: saves wait.
  bool isLoading = false;
  // Pieces a load puts back a frame. A larger save is restored over several frames with the game
  // held (game/persistence/board_restore.h); one that fits comes back at once.
  static constexpr size_t kRestoreBatch = 1000;
  size_t restoreBatch = kRestoreBatch;
  SharedRecipeBook recipeBook;
  Ref<GameObject> blueprintTemplate;

  // How long after a move its save waits, in unscaled seconds, so a burst of drops shares one.
  static constexpr double kMoveSaveDelay = 1.0;

  void SaveGame();
  void SaveGameDelayed();
  // For moved pieces: one save kMoveSaveDelay after the first request, whatever the time scale.
  void SaveGameSoon();
  void LoadGame();

  // After a load found the stored save unreadable, the scene that asked for it holds every save
  // (so nothing overwrites the damaged text) until the player chooses one of the two below, or
  // leaves the scene. save_recovery.cpp.
  bool HoldingDamagedSave() const { return static_cast<bool>(damagedSaveHold_); }
  bool HasGoodBackup() const;
  // Rebuilds the board from the newest backup that reads and makes it the stored save; false (and
  // the hold stays) when none reads.
  bool RestoreLastGoodSave();
  // Plays on with the board the scene built; its saves replace the damaged text, which stays under
  // kDamagedSaveKey.
  void StartFreshKeepingDamagedCopy();
  // For the main menu: a save is stored but does not read.
  bool StoredSaveUnreadable() const;
  // Keeps the unreadable save aside and puts the newest good backup in its place, so a load that
  // follows brings it back; false when no backup reads.
  bool PutBackPreviousSave();

  void OnCreate() override;
  void OnRemove() override;

 private:
  friend class BoardRestore;
  // Removes the pieces on the board (at the frame's end), before a saved board replaces them.
  void ClearBoard();
  // A copy of a saved piece where it was saved, at rest; null (and a warning) for a bad index.
  GameObject* RestoreObject(const SaveObjectData& saved);
  // The end of a load: the blueprint panel refreshed, saves allowed again.
  void LoadFinished();
  // Clears the board and rebuilds it, the blueprints and the task progress from a save; the copies
  // in the order of data.objects, null where an entry was skipped.
  std::vector<GameObject*> ApplySave(const SaveGameData& data);
  void HoldDamagedSave(const std::string& text, const std::string& why);
  // An object of the scene that found the damage: the hold ends with that scene.
  Ref<GameObject> damagedSaveHold_;
  Routine SaveAfterOneFrame(const Scene* requestedIn);
  Routine SaveAfterMoves();
  // An object of the scene the pending move save is for; gone with that scene, and the save then too.
  Ref<GameObject> moveSavePending_;
  // The frame whose requests already have a save waiting (0: none waits).
  uint64_t queuedFrame_ = 0;
  // The copies in the order of data.objects; null where an entry was skipped.
  std::vector<GameObject*> RestoreObjects(const SaveGameData& data);
  void RestoreBlueprints(const SaveGameData& data);
  void RestoreTasks(const SaveGameData& data);
};

}  // namespace cb

#pragma once
// A saved board put back a batch of pieces a frame. A village of thousands would otherwise come
// back in one long frame; spread out, each frame stays short while the game is held
// (App::HoldForLoading): nothing moves, eats, saves or takes the pointer until the board is whole.
// A board that fits in one batch comes back at once, as it always did. The component lives on an
// object of the scene it restores, so leaving that scene ends the load.
#include <cstddef>
#include <vector>

#include "game/persistence/save_game_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;
class SaveManager;

class BoardRestore : public Behaviour<BoardRestore> {
 public:
  // Puts `data` back through `saves`: at once when it fits in one batch (then the object goes),
  // otherwise over the frames that follow.
  static void Start(SaveManager& saves, SaveGameData data, size_t batch);
  // False once the last step has run: the board is whole and saved.
  bool InProgress() const { return stage_ != Stage::Done; }
  void OnRemove() override;

 private:
  enum class Stage { Begin, Pieces, Rest, Save, Done };
  // One frame's share; true when the load is done.
  bool Step();
  void RestorePieces(size_t count);
  // The blueprints, the tasks and the running combinations, once every piece is back.
  void RestoreRest();
  void Finish();

  Ref<SaveManager> saves_;
  SaveGameData data_;
  size_t batch_ = 0;
  size_t next_ = 0;
  std::vector<Ref<GameObject>> restored_;  // in the order of data_.objects; empty where skipped
  Stage stage_ = Stage::Begin;
};

}  // namespace cb

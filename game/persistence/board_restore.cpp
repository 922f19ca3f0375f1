#include "game/persistence/board_restore.h"

#include <algorithm>
#include <utility>

#include "game/persistence/running_state.h"
#include "game/persistence/save_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/publisher/publisher_service.h"

namespace cb {

void BoardRestore::Start(SaveManager& saves, SaveGameData data, size_t batch) {
  App& app = App::Current();
  GameObject* holder = app.CreateObject("Board Restore");
  BoardRestore* restore = holder->AddComponent<BoardRestore>();
  restore->saves_ = &saves;
  restore->data_ = std::move(data);
  restore->batch_ = std::max<size_t>(batch, 1);
  restore->restored_.reserve(restore->data_.objects.size());
  saves.ClearBoard();
  if (restore->data_.objects.size() <= restore->batch_) {
    restore->RestorePieces(restore->batch_);
    // All of it at once: the pieces start this frame and their first save follows, as always.
    restore->RestoreRest();
    restore->stage_ = Stage::Done;
    restore->Finish();
    app.Remove(holder);
    return;
  }
  app.HoldForLoading(*holder, [restore = Ref<BoardRestore>(restore)] { return !restore || restore->Step(); });
}

bool BoardRestore::Step() {
  switch (stage_) {
    case Stage::Begin:
      // The frame that read the save has done enough: the pieces come from the next one on.
      PublisherService::Layer().SetLoadingPanelVisible(true);
      stage_ = Stage::Pieces;
      return false;
    case Stage::Pieces:
      PublisherService::Layer().SetLoadingPanelVisible(true);
      RestorePieces(batch_);
      if (next_ == data_.objects.size()) stage_ = Stage::Rest;
      return false;
    case Stage::Rest:
      // The pieces have started (a held frame starts what its slice made): the blueprints, which
      // start in this frame too, and the rest.
      RestoreRest();
      stage_ = Stage::Save;
      return false;
    case Stage::Save:
      // Everything restored has started while saves were held, so this is the load's one save,
      // written before anything has moved: the text that was loaded.
      stage_ = Stage::Done;
      Finish();
      if (SaveManager* saves = saves_.Get()) saves->SaveGame();
      PublisherService::Layer().SetLoadingPanelVisible(false);
      App::Current().Remove(gameObject());
      return true;
    case Stage::Done:
      break;
  }
  return true;
}

void BoardRestore::RestorePieces(size_t count) {
  SaveManager* saves = saves_.Get();
  const size_t end = std::min(data_.objects.size(), next_ + count);
  for (; next_ < end; ++next_) restored_.emplace_back(saves ? saves->RestoreObject(data_.objects[next_]) : nullptr);
}

void BoardRestore::RestoreRest() {
  SaveManager* saves = saves_.Get();
  if (!saves) return;
  saves->RestoreBlueprints(data_);
  saves->RestoreTasks(data_);
  std::vector<GameObject*> restored;
  restored.reserve(restored_.size());
  for (const Ref<GameObject>& piece : restored_) restored.push_back(piece.Get());
  RestoreStoredRunningState(restored);
}

void BoardRestore::Finish() {
  SaveManager* saves = saves_.Get();
  if (!saves) return;
  Log::Info("Game loaded.");
  saves->LoadFinished();
}

void BoardRestore::OnRemove() {
  if (stage_ == Stage::Done) return;
  stage_ = Stage::Done;
  Log::Warning("Load left unfinished: the scene it was restoring has gone; nothing was saved.");
  if (SaveManager* saves = saves_.Get()) saves->isLoading = false;
  PublisherService::Layer().SetLoadingPanelVisible(false);
}

}  // namespace cb

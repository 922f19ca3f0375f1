#include "game/persistence/save_manager.h"

#include <limits>
#include <optional>
#include <vector>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/board/save_hook.h"
#include "game/goals/task_record.h"
#include "game/persistence/board_restore.h"
#include "game/persistence/save_backups.h"
#include "game/persistence/save_game_data.h"
#include "game/persistence/running_state.h"
#include "game/persistence/save_sections.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/bounded_read.h"
#include "platform/store/player_prefs.h"

namespace cb {

void SaveManager::OnCreate() {
  if (instance && instance.Get() != this) {
    Remove(gameObject());
    return;
  }
  instance = this;
  App::Current().KeepAcrossScenes(gameObject());
  // The board and crafting reach the save manager only through these.
  SaveHook::saveGameDelayed = [] {
    if (instance) instance->SaveGameDelayed();
  };
  SaveHook::saveGameSoon = [] {
    if (instance) instance->SaveGameSoon();
  };
  SaveHook::isLoading = [] { return instance && instance->isLoading; };
}

void SaveManager::OnRemove() {
  if (instance.Get() != this) return;
  instance.Reset();
  SaveHook::saveGameDelayed = nullptr;
  SaveHook::saveGameSoon = nullptr;
  SaveHook::isLoading = nullptr;
}

void SaveManager::SaveGame() {
  // A scene on its way out or a board half restored is never written over the stored save.
  if (isLoading || App::Current().TakingSceneDown()) {
    Log::Info("Save held: a load is under way.");
    return;
  }
  if (HoldingDamagedSave()) {
    Log::Info("Save held: the stored save is damaged and the player has not chosen yet.");
    return;
  }
  SaveGameData data;
  std::vector<const GameObject*> savedObjects;  // beside data.objects, for the running state
  for (DraggableObject* draggable : App::Current().FindObjectsOfType<DraggableObject>()) {
    const Element* element = draggable->gameObject()->GetComponent<Element>();
    if (!element) continue;
    const Transform& t = draggable->transform();
    data.objects.push_back({element->elementIndex, t.Position(), t.Rotation()});
    savedObjects.push_back(draggable->gameObject());
  }
  if (const auto& readTasks = SaveSections::readTasks.Get()) {
    if (std::optional<std::vector<TaskProgress>> tasks = readTasks())
      for (const TaskProgress& task : *tasks) data.tasks.push_back({task.taskName, task.currentAmount});
  }
  if (const auto& findBlueprints = SaveSections::findBlueprints.Get()) {
    for (const BlueprintOnBoard& blueprint : findBlueprints()) {
      const Transform& t = blueprint.object->transform();
      data.blueprints.push_back({blueprint.recipeIndex, t.Position(), t.Rotation()});
    }
  }

  PlayerPrefs::SetString(kSaveKey, SaveGameDataToJson(data));
  StoreRunningState(savedObjects);
  // Without the blueprints there is no counter to read: keep the stored one rather than zero it.
  const auto& readIndex = SaveSections::readNextRecipeIndex.Get();
  PlayerPrefs::SetInt(kBlueprintIndexKey, readIndex ? readIndex() : PlayerPrefs::GetInt(kBlueprintIndexKey, 0));
  SaveBackups::Record(kSaveKey, kBlueprintIndexKey, PlayerPrefs::GetInt("Day", 1), Time::unscaledTime);
  PlayerPrefs::Save();
}

void SaveManager::SaveGameDelayed() {
  if (isLoading) return;
  // Every request of one frame is answered by the same save one frame later, so they share it: a
  // board of a thousand freshly loaded elements would otherwise write itself a thousand times.
  if (queuedFrame_ == Time::frameCount && queuedFrame_ != 0) return;
  queuedFrame_ = Time::frameCount;
  StartRoutine(SaveAfterOneFrame(&App::Current().ActiveScene()));
}

Routine SaveManager::SaveAfterOneFrame(const Scene* requestedIn) {
  co_await NextFrame();
  queuedFrame_ = 0;
  // The manager outlives the scene that asked. Saving the next scene's board (the menu's is empty)
  // would overwrite the game the request was about. The pointer is only compared: a scene load
  // builds the new scene while the old one still exists, so the two never share an address.
  if (&App::Current().ActiveScene() != requestedIn) {
    Log::Info("Delayed save dropped: the scene it was asked for has been left.");
    co_return;
  }
  SaveGame();
}

void SaveManager::SaveGameSoon() {
  if (isLoading || moveSavePending_) return;
  moveSavePending_ = App::Current().CreateObject("Move Save Pending");
  StartRoutine(SaveAfterMoves());
}

Routine SaveManager::SaveAfterMoves() {
  const double due = Time::unscaledTime + kMoveSaveDelay;
  while (Time::unscaledTime < due) co_await NextFrame();
  GameObject* pending = moveSavePending_.Get();
  moveSavePending_.Reset();
  // Without its object the scene of the moves has been left: the next scene's board is not theirs.
  if (!pending) co_return;
  App::Current().Remove(pending);
  SaveGame();
}

void SaveManager::LoadGame() {
  isLoading = true;
  damagedSaveHold_.Reset();
  if (const auto& writeIndex = SaveSections::writeNextRecipeIndex.Get())
    writeIndex(ReadBoundedInt(kBlueprintIndexKey, 0, 0, std::numeric_limits<int>::max()));

  if (!PlayerPrefs::HasKey(kSaveKey)) {
    Log::Info("No save data found!");
    isLoading = false;
    return;
  }
  const std::string text = PlayerPrefs::GetString(kSaveKey);
  SaveGameParse parsed = ParseSaveGameData(text);
  if (!parsed.data) {
    // Nothing has been removed yet, so the board the scene built stays while the player chooses.
    HoldDamagedSave(text, parsed.error);
    isLoading = false;
    return;
  }
  if (parsed.skippedEntries > 0)
    Log::Warning("Save data: skipped " + std::to_string(parsed.skippedEntries) + " malformed entries.");
  BoardRestore::Start(*this, std::move(*parsed.data), restoreBatch);
}

void SaveManager::LoadFinished() {
  if (const auto& refresh = SaveSections::refreshBlueprintPanel.Get()) refresh();
  isLoading = false;
}

std::vector<GameObject*> SaveManager::ApplySave(const SaveGameData& data) {
  std::vector<GameObject*> restored = RestoreObjects(data);
  RestoreBlueprints(data);
  RestoreTasks(data);
  return restored;
}

std::vector<GameObject*> SaveManager::RestoreObjects(const SaveGameData& data) {
  ClearBoard();
  std::vector<GameObject*> restored;
  restored.reserve(data.objects.size());
  for (const SaveObjectData& saved : data.objects) restored.push_back(RestoreObject(saved));
  return restored;
}

void SaveManager::ClearBoard() {
  App& app = App::Current();
  for (DraggableObject* draggable : app.FindObjectsOfType<DraggableObject>()) app.Remove(draggable->gameObject());
}

GameObject* SaveManager::RestoreObject(const SaveObjectData& saved) {
  const GameObject* tmpl = recipeBook ? recipeBook->Template(saved.elementIndex) : nullptr;
  if (!tmpl) {
    Log::Warning("Invalid element index in save data or missing RecipeBook reference.");
    return nullptr;
  }
  // Restored objects lie where they were saved: no bounce, no puff, and at rest where something
  // holds them.
  GameObject* copy = DraggableObject::ArrivesQuietly(App::Current().Clone(*tmpl, saved.position, saved.rotation));
  if (Rigidbody* body = copy ? copy->GetComponent<Rigidbody>() : nullptr) body->Sleep();
  return copy;
}

void SaveManager::RestoreBlueprints(const SaveGameData& data) {
  const auto& findBlueprints = SaveSections::findBlueprints.Get();
  const auto& restoreBlueprint = SaveSections::restoreBlueprint.Get();
  // Without the blueprint behaviour the saved blueprint objects came back as plain elements above.
  if (!findBlueprints || !restoreBlueprint) return;
  App& app = App::Current();
  // Includes the copies just made from the objects list: each blueprint comes back once, from here.
  for (const BlueprintOnBoard& blueprint : findBlueprints()) app.Remove(blueprint.object);
  if (data.blueprints.empty()) return;
  if (!blueprintTemplate) {
    Log::Warning("Blueprint template missing; saved blueprints were not restored.");
    return;
  }
  for (const SaveBlueprintData& saved : data.blueprints) {
    GameObject* copy = DraggableObject::ArrivesQuietly(app.Clone(*blueprintTemplate, saved.position, saved.rotation));
    restoreBlueprint(*copy, saved.recipeIndex);
  }
}

void SaveManager::RestoreTasks(const SaveGameData& data) {
  const auto& readTasks = SaveSections::readTasks.Get();
  const auto& writeAmount = SaveSections::writeTaskAmount.Get();
  if (!readTasks || !writeAmount) return;
  std::optional<std::vector<TaskProgress>> tasks = readTasks();
  if (!tasks) return;
  for (const SaveTaskData& saved : data.tasks) {
    for (std::size_t i = 0; i < tasks->size(); ++i) {
      if (!TaskNamesMatch((*tasks)[i].taskName, saved.taskName)) continue;
      writeAmount(i, saved.currentAmount);
      break;
    }
  }
}

}  // namespace cb

// What the save manager does when the stored save cannot be read: keep it aside, hold the saves
// that would overwrite it, and go back to a backup or start fresh as the player chooses.
#include "game/persistence/running_state.h"
#include "game/persistence/save_backups.h"
#include "game/persistence/save_game_data.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_sections.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

bool ReadsAsSave(const std::string& text) { return ParseSaveGameData(text).data.has_value(); }

std::optional<SaveBackup> NewestGoodBackup() { return SaveBackups::NewestReadable(ReadsAsSave); }

}  // namespace

void SaveManager::HoldDamagedSave(const std::string& text, const std::string& why) {
  PlayerPrefs::SetString(kDamagedSaveKey, text);
  PlayerPrefs::Save();
  damagedSaveHold_ = App::Current().CreateObject("Damaged Save Hold");
  Log::Error("Save data is unreadable (" + why + "); it is kept as \"" + kDamagedSaveKey +
             "\" and no save replaces it until the player chooses.");
}

bool SaveManager::HasGoodBackup() const { return NewestGoodBackup().has_value(); }

bool SaveManager::RestoreLastGoodSave() {
  std::optional<SaveBackup> backup = NewestGoodBackup();
  if (!backup) {
    Log::Warning("No backup of the save reads; there is no earlier save to go back to.");
    return false;
  }
  SaveGameParse parsed = ParseSaveGameData(backup->text);
  if (GameObject* hold = damagedSaveHold_.Get()) App::Current().Remove(hold);
  damagedSaveHold_.Reset();
  isLoading = true;
  if (const auto& writeIndex = SaveSections::writeNextRecipeIndex.Get()) writeIndex(backup->blueprintNextIndex);
  // As a load does: the stored day clock and running work come back where they still match the
  // board, and the refreshes that follow describe this board, not the one that was damaged.
  RestoreStoredRunningState(ApplySave(*parsed.data));
  PlayerPrefs::SetString(kSaveKey, backup->text);
  PlayerPrefs::SetInt(kBlueprintIndexKey, backup->blueprintNextIndex);
  PlayerPrefs::Save();
  Log::Info("Game loaded from backup " + std::to_string(backup->slot) + " (day " + std::to_string(backup->day) + ").");
  if (const auto& refresh = SaveSections::refreshBlueprintPanel.Get()) refresh();
  isLoading = false;
  return true;
}

void SaveManager::StartFreshKeepingDamagedCopy() {
  if (GameObject* hold = damagedSaveHold_.Get()) App::Current().Remove(hold);
  damagedSaveHold_.Reset();
  // The newest backup is the last good save: the fresh board's copies must not replace it.
  SaveBackups::KeepLatestOnNextRecord();
  Log::Info(std::string("Starting fresh; the damaged save stays as \"") + kDamagedSaveKey + "\".");
  SaveGameDelayed();
}

bool SaveManager::StoredSaveUnreadable() const {
  return PlayerPrefs::HasKey(kSaveKey) && !ReadsAsSave(PlayerPrefs::GetString(kSaveKey));
}

bool SaveManager::PutBackPreviousSave() {
  if (!StoredSaveUnreadable()) return false;
  std::optional<SaveBackup> backup = NewestGoodBackup();
  if (!backup) return false;
  PlayerPrefs::SetString(kDamagedSaveKey, PlayerPrefs::GetString(kSaveKey));
  PlayerPrefs::SetString(kSaveKey, backup->text);
  PlayerPrefs::SetInt(kBlueprintIndexKey, backup->blueprintNextIndex);
  PlayerPrefs::Save();
  SaveBackups::KeepLatestOnNextRecord();
  Log::Info("The unreadable save is kept as \"" + std::string(kDamagedSaveKey) + "\"; backup " +
            std::to_string(backup->slot) + " (day " + std::to_string(backup->day) + ") takes its place.");
  return true;
}

}  // namespace cb

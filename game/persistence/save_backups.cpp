/*
 * Rotates copies of the stored save through three slots, each a text key with three number keys
 * built from it. Record first copies slot 1 to slots 3 and 2 where their conditions hold, then
 * overwrites slot 1 from the store.
 */
#include "game/persistence/save_backups.h"

#include <algorithm>

#include "platform/core/process_wide.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

// When slot 2 was last written in this run (negative: not yet), and whether the next copy keeps
// slot 1 whatever its age.
ProcessWide<double> earlierWrittenAt{-1.0};
ProcessWide<bool> keepLatest{false};

std::string DayKey(int slot) { return SaveBackups::TextKey(slot) + "Day"; }
std::string IndexKey(int slot) { return SaveBackups::TextKey(slot) + "BlueprintNextIndex"; }
std::string SerialKey(int slot) { return SaveBackups::TextKey(slot) + "Serial"; }

}  // namespace

std::string SaveBackups::TextKey(int slot) { return "SaveGameBackup" + std::to_string(slot); }

std::optional<SaveBackup> SaveBackups::Read(int slot) {
  // The text key alone decides whether a slot is filled; missing numbers fall back to defaults.
  if (!PlayerPrefs::HasKey(TextKey(slot))) return std::nullopt;
  SaveBackup backup;
  backup.slot = slot;
  backup.text = PlayerPrefs::GetString(TextKey(slot));
  backup.day = PlayerPrefs::GetInt(DayKey(slot), 1);
  backup.blueprintNextIndex = PlayerPrefs::GetInt(IndexKey(slot), 0);
  backup.serial = PlayerPrefs::GetInt(SerialKey(slot), 0);
  return backup;
}

void SaveBackups::Write(int slot, const SaveBackup& backup) {
  PlayerPrefs::SetString(TextKey(slot), backup.text);
  PlayerPrefs::SetInt(DayKey(slot), backup.day);
  PlayerPrefs::SetInt(IndexKey(slot), backup.blueprintNextIndex);
  PlayerPrefs::SetInt(SerialKey(slot), backup.serial);
}

void SaveBackups::KeepLatestOnNextRecord() { keepLatest = true; }

void SaveBackups::Record(const std::string& saveKey, const std::string& blueprintIndexKey, int day, double now) {
  // Serials 7, 6 and 3 give the new copy 8. A moved copy keeps its own serial, so age can be told
  // whatever the slot.
  int newestSerial = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (std::optional<SaveBackup> b = Read(slot)) newestSerial = std::max(newestSerial, b->serial);
  if (std::optional<SaveBackup> latest = Read(1)) {
    if (latest->day < day) Write(3, *latest);
    // With slot 2 written at 100 seconds, a save at 130 leaves it alone and one at 160 replaces
    // it.
    if (keepLatest.Get() || earlierWrittenAt.Get() < 0.0 || now - earlierWrittenAt.Get() >= kEarlierSeconds) {
      Write(2, *latest);
      earlierWrittenAt = now;
    }
  }
  SaveBackup copy;
  copy.text = PlayerPrefs::GetString(saveKey);
  copy.day = day;
  copy.blueprintNextIndex = PlayerPrefs::GetInt(blueprintIndexKey, 0);
  copy.serial = newestSerial + 1;
  Write(1, copy);
  keepLatest = false;
}

}  // namespace cb

#pragma once
// Copies of saves the game wrote, under keys of their own beside the save, so a save damaged at
// rest (a bad disk, a hand edit) is never the only copy. Three slots:
//   1  the newest save, rewritten with every save;
//   2  an earlier one: slot 1 moves here when it is a minute old, at the first save of a run, and
//      when the player starts fresh after a damaged save (so the last good save is kept);
//   3  one from an earlier day: slot 1 moves here on the first save of a new day.
// Every copy is a text the game itself wrote; a serial number orders them newest first.
#include <optional>
#include <string>

namespace cb {

struct SaveBackup {
  int slot = 0;
  std::string text;
  int day = 1;
  int blueprintNextIndex = 0;
  int serial = 0;
};

class SaveBackups {
 public:
  static constexpr int kSlots = 3;
  static constexpr double kEarlierSeconds = 60.0;

  // After a save was written, before its flush: copies the stored save (and the blueprint counter) into
  // slot 1, moving the older copies on first. `now` is unscaled seconds; `day` the save's day.
  static void Record(const std::string& saveKey, const std::string& blueprintIndexKey, int day, double now);
  // The next copy moves slot 1 into slot 2 whatever its age.
  static void KeepLatestOnNextRecord();

  // The newest copy that reads as a save, by the reader given.
  template <class IsReadable>
  static std::optional<SaveBackup> NewestReadable(IsReadable isReadable) {
    std::optional<SaveBackup> best;
    for (int slot = 1; slot <= kSlots; ++slot) {
      std::optional<SaveBackup> backup = Read(slot);
      if (backup && (!best || backup->serial > best->serial) && isReadable(backup->text)) best = std::move(backup);
    }
    return best;
  }

  static std::optional<SaveBackup> Read(int slot);
  static std::string TextKey(int slot);

 private:
  static void Write(int slot, const SaveBackup& backup);
};

}  // namespace cb

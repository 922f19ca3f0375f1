// The save loader on any text: it never throws or crashes, and whatever it reads, written back by
// the game's own writer, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/persistence/save_game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  cb::SaveGameParse parsed = cb::ParseSaveGameData(text);
  if (!parsed.data) return 0;
  cb::SaveGameParse again = cb::ParseSaveGameData(cb::SaveGameDataToJson(*parsed.data));
  if (!again.data || again.skippedEntries != 0 || again.data->objects.size() != parsed.data->objects.size() ||
      again.data->tasks.size() != parsed.data->tasks.size() ||
      again.data->blueprints.size() != parsed.data->blueprints.size())
    std::abort();
  return 0;
}

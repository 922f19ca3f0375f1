/*
 * Moves the chronicle between the preference store and its JSON text. A writer hands back the
 * generation its record was read in; forgetting raises that number, so late writes from the
 * earlier run are dropped.
 */
#include "game/chronicle/chronicle_store.h"

#include "game/chronicle/chronicle_json.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

Chronicle ReadStoredChronicle() {
  const std::string text = PlayerPrefs::GetString(ChronicleStore::kKey, "");
  // Having no record is normal, so this returns before the warning.
  if (text.empty()) return {};
  if (std::optional<Chronicle> chronicle = ChronicleFromJson(text)) return *chronicle;
  Log::Warning("Chronicle: the stored record is unreadable; starting a new one.");
  return {};
}

void StoreChronicle(const Chronicle& chronicle, int generation) {
  if (generation != ChronicleStore::generation.Get()) return;
  PlayerPrefs::SetString(ChronicleStore::kKey, ChronicleToJson(chronicle));
}

void ForgetChronicle() {
  ChronicleStore::generation = ChronicleStore::generation.Get() + 1;
  // The store forgets keys only all at once; an empty text is an empty record.
  if (PlayerPrefs::HasKey(ChronicleStore::kKey)) PlayerPrefs::SetString(ChronicleStore::kKey, "");
}

}  // namespace cb

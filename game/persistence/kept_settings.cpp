/*
 * Clears the preference store except for the listed settings by copying those out, deleting
 * everything and writing the copies back.
 */
#include "game/persistence/kept_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/store/player_prefs.h"

namespace cb {

void EraseStoredGameKeepingSettings() {
  PreferenceStore& store = PlayerPrefs::Store();
  std::vector<PrefEntry> kept;
  for (const PrefEntry& entry : store.Entries()) {
    const bool setting = std::any_of(kKeptSettingKeys.begin(), kKeptSettingKeys.end(),
                                     [&](const char* key) { return entry.key == key; });
    if (setting) kept.push_back(entry);
  }
  store.DeleteAll();
  // Each entry goes back through the setter of its own type; a setting that was not stored before
  // stays absent.
  for (const PrefEntry& entry : kept) {
    switch (entry.type) {
      case PrefType::Int: store.SetInt(entry.key, entry.intValue); break;
      case PrefType::Float: store.SetFloat(entry.key, entry.floatValue); break;
      case PrefType::Text: store.SetString(entry.key, entry.textValue); break;
    }
  }
}

}  // namespace cb

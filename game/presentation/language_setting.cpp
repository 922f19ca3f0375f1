/*
 * Moves the language choice between the preference store and the running game. The code goes
 * through ParseLanguageCode on the way in and LanguageCode on the way out, so the two must agree
 * on the codes.
 */
#include "game/presentation/language_setting.h"

#include "platform/core/language.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

void ApplyStoredLanguage() {
  if (!PlayerPrefs::HasKey(kLanguageKey)) return;
  const std::string code = PlayerPrefs::GetString(kLanguageKey);
  if (std::optional<Language> language = ParseLanguageCode(code)) {
    SetCurrentLanguage(*language);
    return;
  }
  Log::Warning("The stored language \"" + code + "\" is not one of \"zh\" and \"en\"; keeping " +
               std::string(LanguageCode(CurrentLanguage())) + ".");
}

void SwitchLanguage() {
  const Language next = CurrentLanguage() == Language::Chinese ? Language::English : Language::Chinese;
  // Stored and flushed before the switch, so whatever SetCurrentLanguage sets off already finds
  // the new choice in the store.
  PlayerPrefs::SetString(kLanguageKey, std::string(LanguageCode(next)));
  PlayerPrefs::Save();
  SetCurrentLanguage(next);
}

}  // namespace cb

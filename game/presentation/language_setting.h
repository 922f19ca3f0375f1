#pragma once
// The player's language choice: stored in the preference store as "zh" or "en" under "Language",
// applied at start-up before the first scene is built, and switched by the settings panels'
// "Language Button" at once.
namespace cb {

inline constexpr const char* kLanguageKey = "Language";

// Applies the stored language; an absent key keeps Chinese, an unreadable one is logged and ignored.
void ApplyStoredLanguage();

// Switches to the other language, stores the choice and flushes it, so it survives a crash too.
void SwitchLanguage();

}  // namespace cb

/*
 * Holds the current language and the event raised when it switches, both process-wide values that
 * ResetAll puts back to Chinese and to no handlers. Shown texts pick their form by reading the
 * current value at the time of the call.
 */
#include "platform/core/language.h"

#include "platform/core/process_wide.h"

namespace cb {
namespace {
ProcessWide<Language> current{Language::Chinese};
ProcessWide<Event<Language>> changed{Event<Language>{}};
}  // namespace

const std::string& ShownText::Current() const { return In(CurrentLanguage()); }

Language CurrentLanguage() { return current; }

void SetCurrentLanguage(Language language) {
  if (language == current.Get()) return;
  // Stored before raising, so handlers that read CurrentLanguage already get the new one.
  current = language;
  changed->Raise(language);
}

Event<Language>& LanguageChanged() { return changed.Get(); }

std::string Shown(std::string_view zh, std::string_view en) {
  return std::string(CurrentLanguage() == Language::English ? en : zh);
}

void LanguageSubscription::Follow(std::function<void()> onSwitch) {
  // Dropping the earlier handler first keeps a subscription to one handler at most.
  Stop();
  token_ = changed->Add([handler = std::move(onSwitch)](Language) { handler(); });
}

void LanguageSubscription::Stop() {
  // Event tokens start at 1, which leaves 0 free to mean not following.
  if (token_ != 0) changed->Remove(token_);
  token_ = 0;
}

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> ParseLanguageCode(std::string_view code) {
  if (code == "zh") return Language::Chinese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace cb

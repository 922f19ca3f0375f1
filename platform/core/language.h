#pragma once
// The language the player reads. Only what is shown follows it: content keys, save fields,
// preference keys and log lines keep their names whatever the language.
//
//   label->SetText(Shown("暂停", "Pause"));
//   ShownText title{"任务", "Tasks"};  title.Current();
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace cb {

enum class Language { Chinese, English };

// A text the player reads, written once per language.
struct ShownText {
  std::string zh;
  std::string en;

  const std::string& In(Language language) const { return language == Language::English ? en : zh; }
  const std::string& Current() const;
  bool operator==(const ShownText&) const = default;
};

// Chinese until told otherwise; starts over with every App, like the other process-wide values.
Language CurrentLanguage();
// Switches the language; LanguageChanged is raised only when it differs.
void SetCurrentLanguage(Language language);
Event<Language>& LanguageChanged();

// The current language's form of a text written in place.
std::string Shown(std::string_view zh, std::string_view en);

// Calls a handler on every switch of the language until stopped or destroyed. A copy starts out
// following nothing, so a component holding one can be cloned:
//
//   languageSubscription_.Follow([self = Ref<Panel>(this)] { if (self) self->Refresh(); });
class LanguageSubscription {
 public:
  LanguageSubscription() = default;
  LanguageSubscription(const LanguageSubscription&) {}
  LanguageSubscription& operator=(const LanguageSubscription&) { return *this; }
  ~LanguageSubscription() { Stop(); }

  void Follow(std::function<void()> onSwitch);
  void Stop();
  bool Following() const { return token_ != 0; }

 private:
  int token_ = 0;
};

// "zh" and "en", as stored and as the automation driver names them.
std::string_view LanguageCode(Language language);
std::optional<Language> ParseLanguageCode(std::string_view code);

}  // namespace cb

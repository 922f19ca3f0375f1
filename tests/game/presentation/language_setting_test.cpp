/*
 * Checks how the language choice is read from the preference store and written back to it. The
 * first test plants a stored code and applies it; the second switches twice and follows the change
 * through the event, the current language and the flushed value. Both work on the one current
 * language, starting from Chinese.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/presentation/language_setting.h"
#include "game/settlement_scene.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

class LanguageSettingTest : public ServicedAppTest {};

TEST_F(LanguageSettingTest, TheStoredChoiceIsAppliedAndAnythingElseKeepsChinese) {
  struct Case {
    const char* what;
    void (*store)(PreferenceStore&);
    Language expected;
    bool warns;
  } cases[] = {
      {"absent", [](PreferenceStore&) {}, Language::Chinese, false},
      {"English", [](PreferenceStore& s) { s.SetString(kLanguageKey, "en"); }, Language::English, false},
      {"Chinese", [](PreferenceStore& s) { s.SetString(kLanguageKey, "zh"); }, Language::Chinese, false},
      {"unknown code", [](PreferenceStore& s) { s.SetString(kLanguageKey, "fr"); }, Language::Chinese, true},
  };
  for (const Case& c : cases) {
    // The rows share one store and one current language, so both are reset here; otherwise the
    // "zh" left by one row would still be there for the next.
    store->DeleteAll();
    SetCurrentLanguage(Language::Chinese);
    c.store(*store);
    LogCapture log;
    ApplyStoredLanguage();
    EXPECT_EQ(CurrentLanguage(), c.expected) << c.what;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "The stored language \"fr\""), c.warns) << c.what;
  }
}

TEST_F(LanguageSettingTest, ASwitchGoesToTheOtherLanguageAtOnceAndIsFlushed) {
  int raised = 0;
  LanguageChanged().Add([&raised](Language) { ++raised; });
  SwitchLanguage();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(raised, 1);
  // The count is asserted first because indexing the map would itself create a missing entry.
  ASSERT_EQ(store->flushed.count(kLanguageKey), 1u);
  EXPECT_EQ(store->flushed[kLanguageKey].textValue, "en");
  SwitchLanguage();
  EXPECT_EQ(CurrentLanguage(), Language::Chinese);
  EXPECT_EQ(store->flushed[kLanguageKey].textValue, "zh");
}

}  // namespace
}  // namespace cb

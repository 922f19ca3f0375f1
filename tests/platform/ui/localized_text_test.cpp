/*
 * Covers the current language, the event raised when it changes, and the labels and subscriptions
 * that follow it. Language state is reached through free functions, not through the App object, so
 * these tests create an App first to begin from Chinese with no handlers left over. They then
 * switch language and look at label texts or handler counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

TEST(Language, StartsChineseWithEveryAppAndRaisesOnlyOnARealChange) {
  {
    // Leaves English behind on purpose: the second App has to reset the language to Chinese.
    App first;
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(Shown("暂停", "Pause"), "Pause");
  }
  App app;
  EXPECT_EQ(CurrentLanguage(), Language::Chinese);
  EXPECT_EQ(Shown("暂停", "Pause"), "暂停");
  int raised = 0;
  LanguageChanged().Add([&raised](Language) { ++raised; });
  // Of the three calls only the middle one changes the language, so the handler runs once.
  SetCurrentLanguage(Language::Chinese);
  SetCurrentLanguage(Language::English);
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(raised, 1);
}

TEST(Language, CodesRoundTripAndUnknownCodesAreRefused) {
  for (Language language : {Language::Chinese, Language::English}) {
    EXPECT_EQ(ParseLanguageCode(LanguageCode(language)), language);
  }
  EXPECT_FALSE(ParseLanguageCode("fr").has_value());
  EXPECT_FALSE(ParseLanguageCode("").has_value());
}

TEST(LocalizedText, FollowsTheLanguageUntilItsObjectIsGone) {
  App app;
  GameObject* object = app.CreateObject("Label");
  auto* label = object->AddComponent<Text>();
  object->AddComponent<LocalizedText>(ShownText{"任务", "Tasks"});
  // The text is written as soon as the component is added, without a frame or a language change.
  EXPECT_EQ(label->text(), "任务");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(label->text(), "Tasks");

  GameObject* copy = app.Clone(*object);
  SetCurrentLanguage(Language::Chinese);
  // The clone carries both texts and follows the language by itself.
  EXPECT_EQ(copy->GetComponent<Text>()->text(), "任务");

  app.Remove(object);
  // Removal completes at the end of a frame, so one has to run before the next switch.
  app.Frame(1.f / 60.f);
  SetCurrentLanguage(Language::English);  // the removed label's handler must be gone
  EXPECT_EQ(copy->GetComponent<Text>()->text(), "Tasks");
}

TEST(LanguageSubscription, FollowsUntilStoppedOrGoneAndACopyFollowsNothing) {
  App app;
  int calls = 0;
  auto subscription = std::make_unique<LanguageSubscription>();
  subscription->Follow([&calls] { ++calls; });
  LanguageSubscription copy(*subscription);
  EXPECT_FALSE(copy.Following());
  SetCurrentLanguage(Language::English);
  // Had the copy taken over the callback, this would be 2.
  EXPECT_EQ(calls, 1);
  // Destroying the subscription takes its handler off the event, so the callback can't run after
  // its owner is gone.
  subscription.reset();
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LanguageChanged().Empty());
}

TEST(LocalizedText, ManyLabelsShareOneHandlerAndAllFollowASwitch) {
  App app;
  std::vector<Text*> labels;
  for (int i = 0; i < 50; ++i) {
    GameObject* object = app.CreateObject("Label");
    labels.push_back(object->AddComponent<Text>());
    object->AddComponent<LocalizedText>(ShownText{"村民", "Villager"});
  }
  // Fifty labels add one handler between them, so the count does not grow with the number of
  // labels.
  EXPECT_EQ(LanguageChanged().Count(), 1u);
  SetCurrentLanguage(Language::English);
  for (Text* label : labels) EXPECT_EQ(label->text(), "Villager");
}

}  // namespace
}  // namespace cb

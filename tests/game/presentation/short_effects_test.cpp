// The short effects over the board: they grow, move and fade by scaled time and then go.
#include <gtest/gtest.h>

#include "game/presentation/effect_tween.h"
#include "game/presentation/floating_text.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// Runs frames of a sixtieth of a second, so the frame counts below convert to seconds by dividing
// by 60.
class ShortEffectsTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(1.f / 60.f);
  }
  App app;
};

TEST(EffectTweenCurve, SwellsEarlyAndShrinksAwayToNothing) {
  EXPECT_NEAR(EffectTween::ScaleAt(0.f, 2.f), 0.f, 1e-4f);
  EXPECT_NEAR(EffectTween::ScaleAt(1.f, 2.f), 0.f, 1e-4f);
  // The peak comes about a third of the way through, where the scale reaches the full peak value
  // given as second argument.
  EXPECT_NEAR(EffectTween::ScaleAt(0.315f, 2.f), 2.f, 0.01f);
  EXPECT_GT(EffectTween::ScaleAt(0.2f, 1.f), EffectTween::ScaleAt(0.8f, 1.f)) << "quick to swell, slow to go";
}

TEST_F(ShortEffectsTest, ATweenedEffectRisesTurnsAndRemovesItselfAfterItsDuration) {
  GameObject* puff = app.CreateObject("Puff");
  puff->transform().SetPosition({1.f, 0.5f, 2.f});
  auto* tween = puff->AddComponent<EffectTween>();
  tween->duration = 0.5f;
  tween->peakScale = 1.5f;
  tween->rise = 1.f;
  tween->spin = 90.f;
  Ref<GameObject> ref(puff);
  // Ten frames are a third of the half second, close to the peak of the curve: the scale is past 1
  // on its way to or from 1.5, and height and turn have both begun.
  Frames(10);
  ASSERT_TRUE(ref);
  EXPECT_GT(puff->transform().Position().y, 0.5f);
  EXPECT_NEAR(puff->transform().Position().x, 1.f, 1e-4f);
  EXPECT_GT(puff->transform().LocalScale().x, 1.f);
  EXPECT_FALSE(puff->transform().Forward() == glm::vec3(0.f, 0.f, 1.f)) << "turned about the up axis";
  // 35 frames in all are about 0.58 seconds, past the duration of 0.5.
  Frames(25);
  EXPECT_FALSE(ref) << "gone after half a second";
}

TEST_F(ShortEffectsTest, AStoppedGameHoldsItsEffects) {
  GameObject* puff = app.CreateObject("Puff");
  puff->AddComponent<EffectTween>()->duration = 0.2f;
  Ref<GameObject> ref(puff);
  Frames(2);
  Time::timeScale = 0.f;
  // A whole second of stopped frames would outlast the 0.2 seconds five times over if the tween
  // counted real time.
  Frames(60);
  EXPECT_TRUE(ref);
  // Time scale is static, so it is set back both to let the effect finish and for later tests.
  Time::timeScale = 1.f;
  Frames(20);
  EXPECT_FALSE(ref);
}

TEST_F(ShortEffectsTest, FloatingTextRisesFadesAndGoes) {
  // Opacity holds at 1 for the first half and then falls in a straight line to 0, so three
  // quarters of the way gives one half.
  EXPECT_EQ(FloatingText::AlphaAt(0.f), 1.f);
  EXPECT_EQ(FloatingText::AlphaAt(0.5f), 1.f);
  EXPECT_NEAR(FloatingText::AlphaAt(0.75f), 0.5f, 1e-4f);
  EXPECT_EQ(FloatingText::AlphaAt(1.f), 0.f);

  GameObject* popup = app.CreateObject("Popup");
  auto* floating = popup->AddComponent<FloatingText>();
  floating->duration = 1.f;
  floating->rise = 2.f;
  Text* text = app.CreateObject("Popup Text", popup)->AddComponent<Text>("+3");
  // An authored alpha below 1 shows that the fade multiplies it: at 45 frames it is 0.8 times 0.5,
  // or 0.4, not 0.5.
  text->color.a = 0.8f;
  Ref<GameObject> ref(popup);
  Frames(45);  // three quarters of the way
  // A steady climb of 2 would have reached just 1.5 by now, so the rise must be quicker at first.
  EXPECT_GT(popup->transform().Position().y, 1.5f);
  EXPECT_NEAR(text->color.a, 0.8f * FloatingText::AlphaAt(45.f / 60.f), 0.02f);
  Frames(20);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace cb

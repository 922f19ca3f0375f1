/*
 * Checks the day clock by counting frames until the day number changes, at normal, fast and
 * stopped speed. The countdown runs up to 50, where the feeding happens, and restarts at -70.
 * Tests that need just the moment of feeding set it to 49.99 instead of running a whole day.
 */
#include <gtest/gtest.h>

#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

class DayClockTest : public SettlementTest {
 protected:
  // Frames at 60 a second until the first feeding, or -1 within the limit.
  int FramesUntilFeeding(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      // Relies on the scene starting at day 1; the change of day is the sign that a feeding took
      // place.
      if (GameManager::day != 1) return frame;
    }
    return -1;
  }
};

TEST_F(DayClockTest, FirstFeedingAfter120SecondsAtNormalSpeed) {
  Load();
  const int frames = FramesUntilFeeding(8000);
  // A day is 120 units; summing 1/60 in floats may land one frame either side.
  EXPECT_NEAR(frames, 7200, 1);
  EXPECT_NEAR(p.light->timeOfDay, 50.f, 0.1f);
  EXPECT_EQ(p.light->timeToEat, -70.f);
  EXPECT_TRUE(store->FlushedInt("Day", 2));
  EXPECT_EQ(p.dayText->text(), "第2天");
}

TEST_F(DayClockTest, FastSpeedFeedsAfter24Seconds) {
  Load();
  Press(Key::Tab);
  // 1440 frames are 24 seconds, so fast speed covers the 120 units five times as quickly.
  EXPECT_NEAR(FramesUntilFeeding(2000), 1440, 1);
}

TEST_F(DayClockTest, StoppedNeverFeeds) {
  Load();
  Press(Key::Space);
  EXPECT_EQ(FramesUntilFeeding(20000), -1);
}

TEST_F(DayClockTest, WithoutAPresetTheDayNeverEnds) {
  withPreset = false;
  Load();
  EXPECT_EQ(FramesUntilFeeding(8000), -1);
  EXPECT_EQ(p.light->timeOfDay, 50.f);
}

TEST_F(DayClockTest, TheSliderShowsTheCountdownBeforeItsReset) {
  Load();
  Step();
  // One frame adds about 0.017, which takes 49.99 just past 50.
  p.light->timeToEat = 49.99f;
  Step();
  // The slider is written before the countdown is reset, so it still shows the full value while
  // the field is already at -70.
  EXPECT_GE(p.feedingSlider->value(), 50.f);
  EXPECT_EQ(p.light->timeToEat, -70.f);
}

TEST_F(DayClockTest, TheHungerScreenStopsTheClockUntilResume) {
  Load();
  AddVillager();
  AddFood(5);
  Step();
  p.light->timeToEat = 49.99f;
  Step();
  ASSERT_EQ(GameManager::day.Get(), 2);
  EXPECT_TRUE(p.hungerPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.f);
  // Longer than the 7200 frames of a normal day, so a clock still running would have fed again.
  Step(10000);
  EXPECT_EQ(p.light->timeToEat, -70.f);
  EXPECT_EQ(GameManager::day.Get(), 2);

  p.hunger->ResumeGame();
  EXPECT_FALSE(p.hungerPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.f);
  Step();
  EXPECT_GT(p.light->timeToEat, -70.f);
}

}  // namespace
}  // namespace cb::testing

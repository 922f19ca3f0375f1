#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

TEST(FramePacer, WaitsOutTheRestOfAShortFrameOnly) {
  FramePacer pacer(0.02);
  struct Case {
    double start, end, wait, waitWithVsync;
  } cases[] = {
      {1.0, 1.005, 0.015, 0.015},  // a quick frame: wait for the rest of the period
      {1.0, 1.0195, 0.0005, 0.0},  // nearly the period: where the swap waits, never risk a missed blank
      {1.0, 1.05, 0.0, 0.0},       // a slow frame: go on at once
  };
  for (const Case& c : cases) EXPECT_NEAR(pacer.WaitAfter(c.start, c.end), c.wait, 1e-9) << c.end;
  for (int i = 0; i < 40; ++i) pacer.NoteSwap(0.015);  // swaps that wait for the display
  ASSERT_TRUE(pacer.SwapWaits());
  for (const Case& c : cases) EXPECT_NEAR(pacer.WaitAfter(c.start, c.end), c.waitWithVsync, 1e-9) << c.end;
  EXPECT_DOUBLE_EQ(FramePacer(0.0).period(), 1.0 / 60.0) << "an unknown rate counts as 60 Hz";
}

TEST(FramePacer, RestsAtThirtyFramesASecondButNeverAboveTheDisplaysPeriod) {
  const FramePacer sixty(1.0 / 60.0), twenty(1.0 / 20.0);
  EXPECT_DOUBLE_EQ(sixty.PeriodFor(false), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(sixty.PeriodFor(true), 1.0 / 30.0);
  EXPECT_DOUBLE_EQ(twenty.PeriodFor(true), 1.0 / 20.0) << "a slow display is slower than resting already";
  // Resting, a quick frame waits for the rest of the longer period.
  EXPECT_NEAR(sixty.WaitAfter(1.0, 1.005, sixty.PeriodFor(true)), 1.0 / 30.0 - 0.005, 1e-9);
}

}  // namespace
}  // namespace cb

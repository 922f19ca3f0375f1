/*
 * Runs coroutines on a component and counts how far each gets as frames of 0.1 s go by.
 * StartRoutine runs the body up to its first wait; after that app.Frame resumes it when its
 * seconds or frames are up. Seconds follow scaled time, while frame waits count frames whatever
 * the time scale.
 */
#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/core/time.h"

namespace cb {
namespace {

class Waiter : public Behaviour<Waiter> {
 public:
  int secondsDone = 0;
  int framesDone = 0;
  int nextFrames = 0;
  int immediate = 0;
  Routine WaitSeconds(float s) {
    ++immediate;
    co_await Seconds(s);
    ++secondsDone;
  }
  Routine WaitFrames(int n) {
    co_await Frames(n);
    ++framesDone;
  }
  // Never finishes by itself, so it ends only when stopped or when its owner goes.
  Routine EveryFrame() {
    while (true) {
      co_await NextFrame();
      ++nextFrames;
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : waiter(app.CreateObject("w")->AddComponent<Waiter>()) {}
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(0.1f);
  }
  // Must stay declared before waiter, whose initializer uses it.
  App app;
  Waiter* waiter;
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnce) {
  waiter->StartRoutine(waiter->WaitSeconds(1.f));
  EXPECT_EQ(waiter->immediate, 1);
  EXPECT_EQ(waiter->secondsDone, 0);
}

TEST_F(RoutineTest, SecondsFollowScaledTime) {
  // Five frames make 0.5 s and the sixth 0.6 s; 0.55 lies between them, so rounding in the sum
  // cannot change the result.
  waiter->StartRoutine(waiter->WaitSeconds(0.55f));
  Frames(5);
  EXPECT_EQ(waiter->secondsDone, 0);
  Frames(1);
  EXPECT_EQ(waiter->secondsDone, 1);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesSecondsButNotFrameWaits) {
  Time::timeScale = 0;
  waiter->StartRoutine(waiter->WaitSeconds(0.1f));
  waiter->StartRoutine(waiter->WaitFrames(3));
  waiter->StartRoutine(waiter->EveryFrame());
  Frames(50);
  EXPECT_EQ(waiter->secondsDone, 0);
  EXPECT_EQ(waiter->framesDone, 1);
  EXPECT_EQ(waiter->nextFrames, 50);
  Time::timeScale = 1;
  // Two frames give 0.2 s against a wait of 0.1 s, so the 50 frozen frames counted for nothing.
  Frames(2);
  EXPECT_EQ(waiter->secondsDone, 1);
}

TEST_F(RoutineTest, FrameWaitResumesAfterExactlyThatManyFrames) {
  waiter->StartRoutine(waiter->WaitFrames(2));
  Frames(1);
  EXPECT_EQ(waiter->framesDone, 0);
  Frames(1);
  EXPECT_EQ(waiter->framesDone, 1);
}

TEST_F(RoutineTest, NextFrameStartedInUpdateWaitsForTheFollowingFrame) {
  waiter->StartRoutine(waiter->EveryFrame());
  Frames(1);
  EXPECT_EQ(waiter->nextFrames, 1);
  Frames(3);
  EXPECT_EQ(waiter->nextFrames, 4);
}

TEST_F(RoutineTest, StoppedByHandle) {
  RoutineHandle h = waiter->StartRoutine(waiter->EveryFrame());
  Frames(2);
  waiter->StopRoutine(h);
  EXPECT_FALSE(app.Routines().IsRunning(h));
  Frames(3);
  EXPECT_EQ(waiter->nextFrames, 2);
}

TEST_F(RoutineTest, EndsWithItsOwner) {
  waiter->StartRoutine(waiter->EveryFrame());
  Frames(1);
  Remove(waiter->gameObject());
  Frames(1);  // the removing frame still runs it
  // The routine has no end of its own, so a count of 0 means that it was dropped with its owner.
  EXPECT_EQ(app.Routines().Count(), 0u);
}

}  // namespace
}  // namespace cb

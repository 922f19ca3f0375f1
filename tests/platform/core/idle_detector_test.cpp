/*
 * Feeds an IdleDetector one frame at a time with an input flag, a number standing for the picture,
 * and the frame's duration. Rest needs both an unchanged picture and a while without input, so
 * each test satisfies one condition early and probes the other. PictureHash is checked for telling
 * pictures apart.
 */
#include "platform/core/idle_detector.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void Frames(IdleDetector& idle, int n, uint64_t picture, bool active = false) {
  for (int i = 0; i < n; ++i) idle.Frame(active, picture, kFrame);
}

TEST(IdleDetector, RestsOnceThePictureHoldsStillAndThePlayerHasLeftItAlone) {
  IdleDetector idle;
  Frames(idle, 1, 7, true);
  // 20 frames are 0.33 s without input; the 12 below make it 0.53 s, which is enough.
  Frames(idle, 20, 7);  // a third of a second without input: not yet
  EXPECT_FALSE(idle.Resting());
  Frames(idle, 12, 7);
  EXPECT_TRUE(idle.Resting());
}

TEST(IdleDetector, AnythingThatChangesThePictureKeepsTheFullRate) {
  IdleDetector idle;
  uint64_t picture = 1;
  for (int i = 0; i < 120; ++i) idle.Frame(false, ++picture, kFrame);  // an animal walking, a light changing
  EXPECT_FALSE(idle.Resting());
  // The loop already showed this picture once, so rest comes after kStillFrames repeats of it.
  Frames(idle, IdleDetector::kStillFrames - 1, picture);
  EXPECT_FALSE(idle.Resting()) << "one still frame is not a still scene";
  Frames(idle, 1, picture);
  EXPECT_TRUE(idle.Resting());
  idle.Frame(false, picture + 1, kFrame);
  EXPECT_FALSE(idle.Resting()) << "wakes on the first frame that differs";
}

TEST(IdleDetector, ThePlayerWakesItAtOnceEvenOverAStillPicture) {
  IdleDetector idle;
  Frames(idle, 60, 3);
  ASSERT_TRUE(idle.Resting());
  idle.Frame(true, 3, kFrame);  // a pointer move that changes nothing on screen yet
  EXPECT_FALSE(idle.Resting());
  // 29 frames are 0.48 s and two more make 0.52 s.
  Frames(idle, 29, 3);
  EXPECT_FALSE(idle.Resting()) << "the next move may come any moment";
  Frames(idle, 2, 3);
  EXPECT_TRUE(idle.Resting());
}

TEST(PictureHash, OrderAndEveryByteCount) {
  PictureHash a, b, c;
  a.Add(1.f);
  a.Add(2.f);
  b.Add(2.f);
  b.Add(1.f);
  EXPECT_NE(a.value(), b.value());
  const char text1[] = "+2 coins", text2[] = "+3 coins";
  a.Add(text1, sizeof text1);
  c.Add(1.f);
  c.Add(2.f);
  c.Add(text2, sizeof text2);
  EXPECT_NE(a.value(), c.value());
}

}  // namespace
}  // namespace cb

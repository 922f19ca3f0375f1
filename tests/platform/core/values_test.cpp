/*
 * Checks process-wide values and the seeded random source: a process-wide value outlives scene
 * changes but returns to its initial one when a new App starts, and draws keep to their ranges and
 * repeat after the same seed. Random is used through static calls that share one state, so each of
 * its tests seeds it first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/app.h"
#include "platform/core/process_wide.h"
#include "platform/core/random.h"

namespace cb {
namespace {

ProcessWide<int> g_counter{3};

TEST(ProcessWide, KeepsItsValueUntilTheNextAppStarts) {
  auto app = std::make_unique<App>();
  g_counter = 9;
  app->RegisterScene("A", [](Scene&) {});
  app->RegisterScene("B", [](Scene&) {});
  app->LoadSceneNow("A");
  app->LoadSceneNow("B");
  EXPECT_EQ(g_counter.Get(), 9) << "scene changes keep process-wide values";
  app.reset();
  App fresh;
  EXPECT_EQ(g_counter.Get(), 3);
}

TEST(Random, RangesHoldTheirEnds) {
  Random::Seed(42);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(1, 4);
    // Whole-number ranges leave out the upper end, while the float ones may return it.
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    float f = Random::Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
    float u = Random::Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
    sawMin |= v == 1;
  }
  EXPECT_TRUE(sawMin);
  // Equal ends leave nothing to draw from, and the lower end comes back.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, SameSeedSameSequence) {
  Random::Seed(7);
  float a = Random::Value();
  int b = Random::Range(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
}

// Whole numbers come from the engine's own draws (std::mt19937_64 is the same everywhere), not from a
// standard library's distribution, so a seed gives the same run on every platform.
TEST(Random, WholeNumbersAreTheEnginesDrawsWithinTheSpan) {
  for (auto [min, max] : {std::pair{0, 1000}, std::pair{-7, 3}, std::pair{INT_MIN, INT_MAX}}) {
    Random::Seed(99);
    const uint64_t draw = Random::Bits64();
    // Seeding again lets Range consume the very draw just read.
    Random::Seed(99);
    const int v = Random::Range(min, max);
    // Widened first, as INT_MAX - INT_MIN overflows an int. For -7..3 the span is 10, so a
    // remainder of 0..9 gives -7..2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    EXPECT_EQ(static_cast<int64_t>(v), static_cast<int64_t>(min) + static_cast<int64_t>(draw % span)) << min << ".." << max;
    EXPECT_GE(v, min);
    EXPECT_LT(v, max);
  }
}

}  // namespace
}  // namespace cb

/*
 * Feeds made-up days into a chronicle and compares what it keeps with sums worked out separately.
 * Fold merges a later day into an earlier record, and KeepDay is run over lengths from 1 to 5000
 * days to see that the record stays bounded while columns and totals still account for the whole
 * run. The rest covers the day in progress, the newest days and the limit on moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/chronicle/chronicle.h"

namespace cb::testing {
namespace {

// Every figure follows from the arguments, so a day can be built again later for comparison. Day
// 77 adds 2 to the peak (77 % 3), finds a recipe and has one hunger death (77 divides by 7 and
// 11), but has no battle deaths.
DayRecord Day(int day, int made, int villagers) {
  DayRecord d;
  d.firstDay = d.lastDay = day;
  d.foodMade = made;
  d.foodEaten = made / 2;
  d.foodNeeded = 2 * villagers;
  d.villagers = villagers;
  d.peakVillagers = villagers + day % 3;
  d.foodLeft = day;
  d.recipesDiscovered = day % 7 == 0 ? 1 : 0;
  d.diedOfHunger = day % 11 == 0 ? 1 : 0;
  d.diedInBattle = day % 13 == 0 ? 2 : 0;
  return d;
}

TEST(ChronicleFold, FlowsAddUpAndLevelsAreTheLaterDays) {
  DayRecord earlier = Day(4, 10, 3), later = Day(5, 6, 5);
  // The peak is raised above the later day's 5 + 5 % 3 = 7, so taking the later value instead of
  // the larger one would fail.
  earlier.peakVillagers = 9;
  Fold(earlier, later);
  EXPECT_EQ(earlier.firstDay, 4);
  EXPECT_EQ(earlier.lastDay, 5);
  EXPECT_EQ(earlier.Span(), 2);
  EXPECT_EQ(earlier.foodMade, 16);
  EXPECT_EQ(earlier.foodEaten, 5 + 3);
  EXPECT_EQ(earlier.foodNeeded, 6 + 10);
  EXPECT_EQ(earlier.villagers, 5);
  EXPECT_EQ(earlier.foodLeft, 5);
  EXPECT_EQ(earlier.peakVillagers, 9) << "the most at once over the span, not the last day's";
}

// However long the run, the record keeps the last days one by one, folds the rest into a bounded
// number of spans that cover every day exactly once, and loses none of the run's figures.
class LongRun : public ::testing::TestWithParam<int> {};

TEST_P(LongRun, StaysBoundedCoversEveryDayOnceAndKeepsTheTotals) {
  const int length = GetParam();
  Chronicle c;
  int made = 0, mostVillagers = 0, recipes = 0, starved = 0, fell = 0;
  for (int day = 1; day <= length; ++day) {
    const DayRecord d = Day(day, day % 9, 3 + day % 5);
    made += d.foodMade;
    mostVillagers = std::max(mostVillagers, d.peakVillagers);
    recipes += d.recipesDiscovered;
    starved += d.diedOfHunger;
    fell += d.diedInBattle;
    c.KeepDay(d);
  }
  EXPECT_LE(c.days.size(), Chronicle::kRecentDays);
  EXPECT_LE(c.older.size(), Chronicle::kOlderSpans);
  // Nothing is folded away early: the list of single days is as long as the run until it reaches
  // its limit.
  EXPECT_EQ(c.days.size(), std::min<std::size_t>(static_cast<std::size_t>(length), Chronicle::kRecentDays));
  for (const DayRecord& d : c.days) EXPECT_EQ(d.Span(), 1);

  // Each column must begin where the one before it ended. Columns 1-4 and 5-5 take next from 1 to
  // 5 to 6, so a gap, an overlap or a wrong order fails, and the check after the loop catches a
  // missing end.
  int next = 1;
  for (const DayRecord& column : c.Columns()) {
    EXPECT_EQ(column.firstDay, next);
    next = column.lastDay + 1;
  }
  EXPECT_EQ(next, length + 1);

  const RunTotals t = c.Totals();
  EXPECT_EQ(t.daysSurvived, length);
  EXPECT_EQ(t.foodMade, made);
  EXPECT_EQ(t.mostVillagers, mostVillagers);
  EXPECT_EQ(t.recipesDiscovered, recipes);
  EXPECT_EQ(t.diedOfHunger, starved);
  EXPECT_EQ(t.diedInBattle, fell);
  // The newest days are the run's own last days.
  EXPECT_EQ(c.days.back(), Day(length, length % 9, 3 + length % 5));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongRun, ::testing::Values(1, 60, 61, 120, 121, 500, 5000));

TEST(ChronicleTotals, CountTheDayInProgressButNotAsSurvived) {
  Chronicle c;
  EXPECT_EQ(c.Totals().daysSurvived, 0);
  c.KeepDay(Day(1, 4, 3));
  c.today.firstDay = c.today.lastDay = 2;
  c.today.foodMade = 5;
  c.today.diedInBattle = 1;
  c.today.peakVillagers = 7;
  // Flows include today, 4 + 5 = 9 food, and the peak is the larger of 3 + 1 % 3 = 4 and today's
  // 7; only the finished day counts as survived.
  const RunTotals t = c.Totals();
  EXPECT_EQ(t.daysSurvived, 1);
  EXPECT_EQ(t.foodMade, 9);
  EXPECT_EQ(t.diedInBattle, 1);
  EXPECT_EQ(t.mostVillagers, 7);
}

TEST(ChronicleLastDays, AreTheNewestInOrder) {
  Chronicle c;
  for (int day = 1; day <= 10; ++day) c.KeepDay(Day(day, day, 3));
  const std::vector<DayRecord> last = c.LastDays(3);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0].firstDay, 8);
  EXPECT_EQ(last[2].firstDay, 10);
  // Asking for more days than there are gives those that exist.
  EXPECT_EQ(c.LastDays(50).size(), 10u);
}

TEST(ChronicleMoments, StayBoundedAndTheFirstHouseOutlastsBlueprints) {
  Chronicle c;
  // The house is the oldest of 251 moments, so simply dropping the oldest would lose it.
  c.Mark({3, MomentKind::FirstHouse, 0});
  for (int i = 0; i < 250; ++i) c.Mark({4 + i, MomentKind::Blueprint, i});
  EXPECT_EQ(c.moments.size(), Chronicle::kMoments);
  EXPECT_TRUE(c.HasMoment(MomentKind::FirstHouse));
  EXPECT_EQ(c.moments.back().detail, 249) << "the newest stay";
}

}  // namespace
}  // namespace cb::testing

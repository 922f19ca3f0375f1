/*
 * Takes a run's record through its JSON text and back, then feeds the reader damaged text. A
 * sample with every part filled must return equal and be written in a fixed compact layout. Text
 * that is not a whole JSON object gives no record, while a bad entry inside a good object costs
 * only that entry or figure.
 */
#include <gtest/gtest.h>

#include "game/chronicle/chronicle_json.h"

namespace cb::testing {
namespace {

// The full day's figures are all nonzero, so a field that the writer or reader forgets comes back
// as 0 and breaks the comparison.
Chronicle Sample() {
  Chronicle c;
  c.seed = 123456789u;
  DayRecord span;
  span.firstDay = 1;
  span.lastDay = 4;
  span.foodMade = 20;
  span.peakVillagers = 5;
  c.older.push_back(span);
  DayRecord day;
  day.firstDay = day.lastDay = 5;
  day.foodMade = 7;
  day.foodEaten = 6;
  day.foodGone = 1;
  day.foodNeeded = 6;
  day.foodLeft = 2;
  day.villagers = 3;
  day.peakVillagers = 4;
  day.hungry = 1;
  day.born = 1;
  day.diedOfHunger = 1;
  day.diedInBattle = 2;
  day.coinsEarned = 9;
  day.coinsSpent = 4;
  day.coins = 12;
  day.pieces = 31;
  day.recipesDiscovered = 2;
  day.tasksFinished = 3;
  c.days.push_back(day);
  c.moments = {{2, MomentKind::FirstHouse, 0}, {5, MomentKind::Blueprint, 7}};
  c.today.firstDay = c.today.lastDay = 6;
  c.today.foodMade = 3;
  return c;
}

TEST(ChronicleJson, ReadsBackWhatItWrote) {
  const Chronicle c = Sample();
  const std::optional<Chronicle> back = ChronicleFromJson(ChronicleToJson(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, c);
}

TEST(ChronicleJson, WritesOneDayAsADayAndASpanWithItsLastDay) {
  const std::string text = ChronicleToJson(Sample());
  EXPECT_NE(text.find(R"("older":[{"day":1,"lastDay":4,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("days":[{"day":5,"foodMade":7,)"), std::string::npos) << text;
  EXPECT_EQ(text.find('\n'), std::string::npos) << "one compact line";
}

TEST(ChronicleJson, TextThatIsNoRecordReadsAsNone) {
  for (const char* text : {"", "not json", "[1,2]", "42", "{\"days\":"}) EXPECT_FALSE(ChronicleFromJson(text)) << text;
}

TEST(ChronicleJson, WhatIsMissingOrMalformedReadsEmptyAndTheRestSurvives) {
  // Of the five days, 3 and 8 survive: "x" is no day number, 6 to 5 ends before it begins, and 7
  // is no object. Of the moments, "comet" is an unknown kind and the last has no day. An object in
  // place of the "older" list reads as an empty list.
  const std::optional<Chronicle> c = ChronicleFromJson(
      R"({"seed":-5,"days":[{"day":3,"foodMade":4},{"day":"x"},{"day":6,"lastDay":5},7,{"day":8,"villagers":2.5}],)"
      R"("moments":[{"day":3,"kind":"firstHouse"},{"day":4,"kind":"comet"},{"kind":"blueprint"}],"older":{}})");
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->seed) << "a seed is a number from 0 up";
  ASSERT_EQ(c->days.size(), 2u);
  EXPECT_EQ(c->days[0].foodMade, 4);
  EXPECT_EQ(c->days[0].villagers, 0);
  EXPECT_EQ(c->days[1].firstDay, 8);
  EXPECT_EQ(c->days[1].villagers, 0) << "a figure that is not a whole number reads as 0";
  ASSERT_EQ(c->moments.size(), 1u);
  EXPECT_EQ(c->moments[0].kind, MomentKind::FirstHouse);
  EXPECT_TRUE(c->older.empty());
  EXPECT_EQ(c->today, DayRecord{});
}

}  // namespace
}  // namespace cb::testing

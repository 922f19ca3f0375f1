#pragma once
// The village's record of its run: one entry for each day that ended with a meal, the oldest of
// them folded into coarser spans so the record stays small however long the run lasts, the run's
// notable moments, and the day still going. Plain data: the keeper fills it, the charts and the
// game-over summary read it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cb {

// One day, or several folded together (firstDay..lastDay). The flows add up over a span; the
// levels are those of its last day's meal, except peakVillagers, the most seen at once.
struct DayRecord {
  int firstDay = 1;
  int lastDay = 1;

  int foodMade = 0;    // units new food brought onto the board
  int foodEaten = 0;   // units eaten at the meal
  int foodGone = 0;    // units that left the board uneaten: sold, used up by a recipe
  int foodNeeded = 0;  // 2 for every villager at the meal
  int hungry = 0;      // villagers who got less than they needed
  int born = 0;        // villagers who joined after the day began
  int diedOfHunger = 0;
  int diedInBattle = 0;  // every death away from the meal
  int coinsEarned = 0;
  int coinsSpent = 0;
  int recipesDiscovered = 0;
  int tasksFinished = 0;

  int foodLeft = 0;
  int villagers = 0;  // at the meal
  int peakVillagers = 0;
  int coins = 0;
  int pieces = 0;  // elements on the board after the meal

  int Span() const { return lastDay - firstDay + 1; }
  bool operator==(const DayRecord&) const = default;
};

// Adds a later day (or span) to an earlier one: flows summed, levels taken from the later.
void Fold(DayRecord& earlier, const DayRecord& later);

enum class MomentKind { FirstHouse, Blueprint };

// Something worth a mark on the time line, on the day it happened.
struct Moment {
  int day = 1;
  MomentKind kind = MomentKind::FirstHouse;
  int detail = 0;  // a blueprint's recipe index
  bool operator==(const Moment&) const = default;
};

// What the game-over screen tells about the run.
struct RunTotals {
  int daysSurvived = 0;  // days that ended with a meal
  int mostVillagers = 0;
  int foodMade = 0;
  int recipesDiscovered = 0;
  int diedOfHunger = 0;
  int diedInBattle = 0;
};

struct Chronicle {
  // Bounds: the last kRecentDays days one by one, older days in at most kOlderSpans spans (two
  // neighbours fold into one whenever there are more), and at most kMoments moments.
  static constexpr std::size_t kRecentDays = 60;
  static constexpr std::size_t kOlderSpans = 60;
  static constexpr std::size_t kMoments = 100;

  std::optional<std::uint32_t> seed;
  std::vector<DayRecord> older;  // oldest first
  std::vector<DayRecord> days;   // the recent days, oldest first
  std::vector<Moment> moments;   // in the order they happened
  DayRecord today;               // flows so far; levels as last closed

  bool operator==(const Chronicle&) const = default;

  // Keeps a day that has just ended and folds what no longer fits.
  void KeepDay(const DayRecord& closed);
  // Marks a moment; the oldest blueprint marks give way when there are too many.
  void Mark(const Moment& moment);
  bool HasMoment(MomentKind kind) const;
  // Every kept span and day, oldest first: the columns of the run's charts.
  std::vector<DayRecord> Columns() const;
  // The last `count` days one by one (fewer when the run is younger).
  std::vector<DayRecord> LastDays(std::size_t count) const;
  // Over every kept day and the day in progress.
  RunTotals Totals() const;
};

}  // namespace cb

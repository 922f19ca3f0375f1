/*
 * Keeps the run's record bounded while days are added. A closed day joins the back of the recent
 * list, the oldest recent day spills into the older list, and that list is halved by folding
 * neighbours once it passes its limit. Each step keeps time order, so the older spans followed by
 * the recent days read as one time line.
 */
#include "game/chronicle/chronicle.h"

#include <algorithm>

namespace cb {

// firstDay stays as it is: days 1-2 folded with 3-4 become 1-4, so `later` must directly follow.
void Fold(DayRecord& earlier, const DayRecord& later) {
  earlier.lastDay = later.lastDay;
  earlier.foodMade += later.foodMade;
  earlier.foodEaten += later.foodEaten;
  earlier.foodGone += later.foodGone;
  earlier.foodNeeded += later.foodNeeded;
  earlier.hungry += later.hungry;
  earlier.born += later.born;
  earlier.diedOfHunger += later.diedOfHunger;
  earlier.diedInBattle += later.diedInBattle;
  earlier.coinsEarned += later.coinsEarned;
  earlier.coinsSpent += later.coinsSpent;
  earlier.recipesDiscovered += later.recipesDiscovered;
  earlier.tasksFinished += later.tasksFinished;
  earlier.foodLeft = later.foodLeft;
  earlier.villagers = later.villagers;
  earlier.peakVillagers = std::max(earlier.peakVillagers, later.peakVillagers);
  earlier.coins = later.coins;
  earlier.pieces = later.pieces;
}

void Chronicle::KeepDay(const DayRecord& closed) {
  days.push_back(closed);
  if (days.size() <= kRecentDays) return;
  // One day moves per call: the 61st day pushes the oldest into `older`.
  older.push_back(days.front());
  days.erase(days.begin());
  if (older.size() <= kOlderSpans) return;
  // Halve the older spans: each pair of neighbours, oldest first, becomes one.
  std::vector<DayRecord> halved;
  // 61 spans become 31: thirty pairs, and the newest, left over, goes in unpaired.
  for (std::size_t i = 0; i < older.size(); i += 2) {
    DayRecord span = older[i];
    if (i + 1 < older.size()) Fold(span, older[i + 1]);
    halved.push_back(span);
  }
  older = std::move(halved);
}

void Chronicle::Mark(const Moment& moment) {
  moments.push_back(moment);
  if (moments.size() <= kMoments) return;
  // Blueprint marks go first so the first-house mark outlasts them; with no blueprint left, the
  // oldest mark goes.
  auto oldestBlueprint =
      std::find_if(moments.begin(), moments.end(), [](const Moment& m) { return m.kind == MomentKind::Blueprint; });
  moments.erase(oldestBlueprint != moments.end() ? oldestBlueprint : moments.begin());
}

bool Chronicle::HasMoment(MomentKind kind) const {
  return std::any_of(moments.begin(), moments.end(), [kind](const Moment& m) { return m.kind == kind; });
}

std::vector<DayRecord> Chronicle::Columns() const {
  std::vector<DayRecord> columns = older;
  columns.insert(columns.end(), days.begin(), days.end());
  return columns;
}

std::vector<DayRecord> Chronicle::LastDays(std::size_t count) const {
  // Sizes are unsigned: subtracting only when there are more than `count` days keeps this from
  // wrapping below zero.
  const std::size_t from = days.size() > count ? days.size() - count : 0;
  return {days.begin() + static_cast<std::ptrdiff_t>(from), days.end()};
}

RunTotals Chronicle::Totals() const {
  RunTotals totals;
  auto add = [&totals](const DayRecord& d) {
    totals.mostVillagers = std::max(totals.mostVillagers, d.peakVillagers);
    totals.foodMade += d.foodMade;
    totals.recipesDiscovered += d.recipesDiscovered;
    totals.diedOfHunger += d.diedOfHunger;
    totals.diedInBattle += d.diedInBattle;
  };
  for (const DayRecord& d : older) add(d);
  for (const DayRecord& d : days) add(d);
  add(today);
  // The day in progress adds its flows above but is not yet survived; the last closed day gives
  // the number.
  if (!days.empty())
    totals.daysSurvived = days.back().lastDay;
  else if (!older.empty())
    totals.daysSurvived = older.back().lastDay;
  return totals;
}

}  // namespace cb

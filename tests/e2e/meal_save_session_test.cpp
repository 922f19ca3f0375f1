// A meal changes the board: the food it ate and the villagers who starved are gone. A game loaded
// in a new process after that meal finds the board the meal left, not the one before it.
#include <gtest/gtest.h>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

constexpr int kBerry = 6;
constexpr float kDay = 120.f;

int CountOf(const json& state, int kind) {
  int n = 0;
  for (const json& e : state["elements"])
    if (e["index"] == kind) ++n;
  return n;
}

// Runs the day to its meal and past it, then back to play (the hunger screen stops the game).
void EatAndResume(AutomationSession& session) {
  ASSERT_TRUE(session.Send({{"cmd", "advance"}, {"seconds", kDay}})["ok"]);
  ASSERT_TRUE(session.Send({{"cmd", "click"}, {"name", "Resume Button"}})["ok"]);
  session.Send({{"cmd", "frames"}, {"count", 3}});
}

json LoadInANewProcess(const std::string& prefs) {
  AutomationSession second(prefs, "Menu");
  second.Send({{"cmd", "frames"}, {"count", 2}});
  EXPECT_TRUE(second.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
  second.Send({{"cmd", "frames"}, {"count", 3}});
  return second.Send({{"cmd", "state"}})["state"];
}

TEST(MealSaveSession, TheFoodAMealAteStaysEatenInAGameLoadedAfterIt) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  json fed;
  {
    AutomationSession first(prefs);
    first.Send({{"cmd", "frames"}, {"count", 2}});
    const json start = first.Send({{"cmd", "state"}})["state"];
    ASSERT_GT(CountOf(start, kBerry), 0) << "the starting board has berries to eat";
    EatAndResume(first);
    fed = first.Send({{"cmd", "state"}})["state"];
    ASSERT_EQ(fed["settlement"]["day"], 2);
    ASSERT_LT(CountOf(fed, kBerry), CountOf(start, kBerry)) << "the meal ate berries";
    first.Kill();  // nothing else gets to save
  }
  const json loaded = LoadInANewProcess(prefs);
  ASSERT_EQ(loaded["scene"], "CityBuilder");
  EXPECT_EQ(loaded["settlement"]["day"], 2);
  EXPECT_EQ(CountOf(loaded, kBerry), CountOf(fed, kBerry));
  EXPECT_EQ(loaded["settlement"]["food"], fed["settlement"]["food"]);
}

TEST(MealSaveSession, VillagersWhoStarvedStayDeadInAGameLoadedAfterTheMeal) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  json after;
  {
    AutomationSession first(prefs);
    first.Send({{"cmd", "frames"}, {"count", 2}});
    // The starting food feeds the first meal; two hungry meals leave everyone at 2 health.
    for (int meal = 0; meal < 3; ++meal) EatAndResume(first);
    // Enough for one villager at the next meal: the other two starve.
    ASSERT_TRUE(first.Send({{"cmd", "spawn"}, {"element", kBerry}, {"x", 2.f}, {"z", -6.f}})["ok"]);
    ASSERT_TRUE(first.Send({{"cmd", "spawn"}, {"element", kBerry}, {"x", 2.6f}, {"z", -6.f}})["ok"]);
    const json before = first.Send({{"cmd", "state"}})["state"];
    ASSERT_EQ(before["settlement"]["villagers"], 3);
    EatAndResume(first);
    after = first.Send({{"cmd", "state"}})["state"];
    ASSERT_EQ(after["settlement"]["villagers"], 1) << "two villagers starved";
    first.Kill();
  }
  const json loaded = LoadInANewProcess(prefs);
  ASSERT_EQ(loaded["scene"], "CityBuilder");
  EXPECT_EQ(loaded["settlement"]["villagers"], 1);
  EXPECT_EQ(loaded["settlement"]["day"], after["settlement"]["day"]);
  EXPECT_EQ(CountOf(loaded, kBerry), 0);
}

}  // namespace
}  // namespace cb::test

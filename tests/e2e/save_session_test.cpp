#include <gtest/gtest.h>

#include <cmath>

#include "e2e/automation_session.h"
#include "e2e/state_queries.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

// The board is saved as it changes; a program killed right after still finds it on the next run,
// and the menu's load button brings it back.
json TaskNamed(const json& state, const std::string& name) {
  for (const json& t : state["tasks"])
    if (t["name"] == name) return t;
  return nullptr;
}

TEST(SaveSession, ABoardSavedBeforeACrashIsLoadedFromTheMenu) {
  std::string prefs = TempDir() + "/prefs.sqlite3";
  {
    AutomationSession first(prefs);
    ASSERT_TRUE(first.Send({{"cmd", "frames"}, {"count", 2}})["ok"]);
    ASSERT_TRUE(first.Send({{"cmd", "spawn"}, {"element", 4}, {"x", 5.0}, {"z", -7.0}})["ok"]);
    // A villager works a fresh tree once: wood, task progress and a blueprint, all saved.
    json tree = first.Send({{"cmd", "spawn"}, {"element", 1}, {"x", -3.0}, {"z", -7.0}});
    json start = first.Send({{"cmd", "state"}})["state"];
    int villager = -1;
    for (const json& e : start["elements"])
      if (e["index"] == 0) villager = e["id"];
    first.Send({{"cmd", "drag"}, {"id", villager}, {"x", -2.4}, {"z", -7.0}});
    // Each cycle draws wood or, less often, a sapling; only wood counts for the task.
    json played;
    for (int cycle = 0; cycle < 4; ++cycle) {
      first.Send({{"cmd", "advance"}, {"seconds", 6.1}});
      played = first.Send({{"cmd", "state"}})["state"];
      if (TaskNamed(played, "Put a person to work on a tree")["current"] == 1) break;
    }
    ASSERT_EQ(TaskNamed(played, "Put a person to work on a tree")["current"], 1) << played["tasks"];
    ASSERT_FALSE(played["blueprints"]["discovered"].empty());
    json prefsReply = first.Send({{"cmd", "prefs"}});
    bool saved = false;
    for (const json& p : prefsReply["prefs"]) saved |= p["key"] == "SaveGameData";
    ASSERT_TRUE(saved) << prefsReply;
    first.Kill();
  }
  AutomationSession second(prefs, "Menu");
  second.Send({{"cmd", "frames"}, {"count", 2}});
  json state = second.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["scene"], "Menu");
  json click = second.Send({{"cmd", "click"}, {"name", "Load Game Button"}});
  ASSERT_TRUE(click["ok"]) << click;
  second.Send({{"cmd", "frames"}, {"count", 3}});
  state = second.Send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["scene"], "CityBuilder");
  EXPECT_TRUE(HasElementNear(state, 4, 5.0f, -7.0f)) << state["elements"];
  EXPECT_EQ(TaskNamed(state, "Put a person to work on a tree")["current"], 1) << state["tasks"];
  EXPECT_FALSE(state["blueprints"]["onBoard"].empty());
}

}  // namespace
}  // namespace cb::test

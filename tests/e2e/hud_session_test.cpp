// What the game screen tells the player, read through the automation driver of the real program:
// the coming meal and the idle villagers, and the idle villagers' button moving the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

TEST(HudSession, TheStateTellsTheComingMealAndTheIdleVillagers) {
  AutomationSession session(TempDir() + "/prefs.sqlite3");
  ASSERT_TRUE(session.Send({{"cmd", "frames"}, {"count", 5}})["ok"]);
  json state = session.Send({{"cmd", "state"}})["state"];
  // Whatever the starting board holds: each villager needs 2, and whole shares feed one each.
  int villagers = 0;
  for (const json& e : state["elements"]) villagers += e["index"] == 0;
  const int food = state["settlement"]["food"];
  ASSERT_GE(villagers, 2);
  EXPECT_EQ(state["settlement"]["nextMeal"],
            (json{{"villagers", villagers}, {"foodNeeded", 2 * villagers}, {"hungry", std::max(0, villagers - food / 2)}}));
  EXPECT_EQ(state["settlement"]["idleVillagers"], villagers);
  json villager;
  for (const json& e : state["elements"])
    if (e["index"] == 0 && villager.is_null()) villager = e;
  ASSERT_FALSE(villager.is_null());
  EXPECT_TRUE(villager["idle"].get<bool>());

  ASSERT_TRUE(session.Send({{"cmd", "spawn"}, {"element", 1}, {"x", 3.0}, {"z", -6.0}})["ok"]);
  ASSERT_TRUE(session.Send({{"cmd", "drag"}, {"id", villager["id"]}, {"x", 3.6}, {"z", -6.0}})["ok"]);
  state = session.Send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["settlement"]["idleVillagers"], villagers - 1);
  for (const json& e : state["elements"])
    if (e["id"] == villager["id"]) {
      EXPECT_FALSE(e["idle"].get<bool>()) << e;
    }

  const json cameraBefore = state["camera"]["position"];
  ASSERT_TRUE(session.Send({{"cmd", "click"}, {"name", "Idle Villagers Button"}})["ok"]);
  ASSERT_TRUE(session.Send({{"cmd", "frames"}, {"count", 30}})["ok"]);
  state = session.Send({{"cmd", "state"}})["state"];
  EXPECT_NE(state["camera"]["position"], cameraBefore) << "the camera went to an idle villager";
}

}  // namespace
}  // namespace cb::test

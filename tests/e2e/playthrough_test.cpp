// The opening as a new player plays it, through the real program: follow the task list, build a
// house, sell, buy, and keep three villagers fed to the end of the third day.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/scripted_player.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

using namespace kind;
constexpr int kHouseRecipe = 3, kBerryRecipe = 2;
constexpr float kHouseX = 0.5f, kHouseZ = -2.5f;
const char* const kEveryoneFed = "每个人都吃饱了.";

using Player = ScriptedPlayer;

TEST(Playthrough, FollowingTheTasksBuildsAHouseAndFeedsThreeVillagersForThreeDays) {
  Player player(TempDir() + "/prefs.sqlite3");
  ASSERT_TRUE(player.Send({{"cmd", "frames"}, {"count", 2}})["ok"]);
  // Normal -> stopped -> fast.
  player.Send({{"cmd", "click"}, {"name", "Speed Button"}});
  player.Send({{"cmd", "click"}, {"name", "Speed Button"}});
  player.Look();
  ASSERT_EQ(player.Settlement()["gameSpeed"], 5.0);
  ASSERT_EQ(player.Count(kVillager), 3);
  const json volcano = player.state()["landmarks"]["Volcano"];

  std::vector<std::string> outcomes;
  std::vector<int> daysAtMeals;
  int houseDay = 0;
  bool sold = false, bought = false;
  std::set<int> offeredForSale;
  for (int step = 0; step < 600 && outcomes.size() < 3; ++step) {
    player.Look();
    const int day = player.Settlement()["day"];
    if (houseDay == 0 && player.Count(kHouse) > 0) houseDay = day;

    if (player.Shown("Resume Button")) {
      outcomes.push_back((*player.Interface("Outcome Text"))["text"]);
      daysAtMeals.push_back(day);
      ASSERT_TRUE(player.Send({{"cmd", "click"}, {"name", "Resume Button"}})["ok"]);
      continue;
    }
    // The task list's order: wood and stone, then the house from them.
    if (player.Count(kHouse) == 0 && !player.Running(kHouseRecipe) && player.Free(kWood).size() >= 3 &&
        player.Free(kStone).size() >= 2) {
      player.Bring({{kWood, 3}, {kStone, 2}}, kHouseX, kHouseZ);
      continue;
    }
    // A press takes whatever is on top at the piece's screen point: a villager standing in front
    // goes to the volcano instead (and is not sold). Another piece is tried until one sells.
    sold = sold || player.TaskDone("Sell an item in the volcano");
    if (player.Count(kHouse) > 0 && !sold) {
      std::vector<json> spare = player.Free(kFlint);
      for (const json& wood : player.Free(kWood)) spare.push_back(wood);
      std::erase_if(spare, [&](const json& e) { return offeredForSale.count(e["id"].get<int>()) > 0; });
      if (!spare.empty()) {
        offeredForSale.insert(spare.front()["id"].get<int>());
        player.Send({{"cmd", "drag"}, {"id", spare.front()["id"]}, {"x", volcano[0]}, {"z", volcano[2]}});
        continue;
      }
    }
    if (sold && !bought && player.Settlement()["coins"].get<int>() >= 1) {
      ASSERT_TRUE(player.Send({{"cmd", "click"}, {"name", "Shop Button"}})["ok"]);
      bought = true;
      continue;
    }

    bool moved = false;
    for (const json& villager : player.Free(kVillager)) {
      // Someone picks berries while the meal is not yet on the board.
      if (player.Settlement()["food"].get<int>() < 8 && !player.Running(kBerryRecipe) && player.DropBeside(villager, kBush)) {
        moved = true;
        break;
      }
      std::vector<int> wants;
      if (!player.TaskDone("Get 5 wood") || player.Free(kWood).size() < 3) wants.push_back(kTree);
      if (!player.TaskDone("Get 5 stone") || player.Free(kStone).size() < 2) wants.push_back(kRock);
      wants.push_back(kBush);
      for (int kind : wants) {
        if (player.DropBeside(villager, kind)) {
          moved = true;
          break;
        }
      }
      if (moved) break;
    }
    if (!moved) player.Send({{"cmd", "advance"}, {"seconds", 1.0}});
  }

  ASSERT_EQ(outcomes.size(), 3u) << "three meals within the step budget";
  for (size_t meal = 0; meal < outcomes.size(); ++meal) {
    EXPECT_EQ(outcomes[meal], kEveryoneFed) << "meal " << meal + 1;
    EXPECT_EQ(daysAtMeals[meal], static_cast<int>(meal) + 2) << "each meal ends one day";
  }
  player.Look();
  EXPECT_FALSE(player.Shown("Hunger Panel"));
  EXPECT_EQ(player.Settlement()["day"], 4) << "the third day is over";
  EXPECT_EQ((*player.Interface("Day Text"))["text"], "第4天");
  EXPECT_EQ(player.Settlement()["villagers"], 3);
  EXPECT_EQ(player.Count(kVillager), 3);
  for (const json& e : player.state()["elements"]) {
    if (e["index"] != kVillager) continue;
    EXPECT_EQ(e["health"], 10) << "no villager went hungry";
  }

  EXPECT_GE(player.Count(kHouse), 1);
  EXPECT_GE(houseDay, 1);
  EXPECT_LE(houseDay, 3) << "the house stands before the third day ends";
  for (const char* task : {"Put a person to work on a tree", "Get 5 wood", "Put a person to work on a rock",
                           "Get 5 stone", "Pick up 5 berries", "Build A House", "Sell an item in the volcano",
                           "Buy an item"}) {
    const json& t = player.Task(task);
    ASSERT_FALSE(t.is_null()) << task;
    EXPECT_TRUE(t["completed"].get<bool>()) << task;
    EXPECT_GE(t["current"].get<int>(), t["required"].get<int>()) << task;
  }
  EXPECT_TRUE(sold);
  EXPECT_TRUE(bought);
}

// Wandering animals neither walk off the floor's edge nor get sold by strolling through the volcano.
TEST(Playthrough, WanderingAnimalsStayOnTheBoard) {
  Player player(TempDir() + "/prefs.sqlite3");
  player.Send({{"cmd", "frames"}, {"count", 2}});
  const json volcano = player.Look()["landmarks"]["Volcano"];
  const std::vector<std::pair<float, float>> starts{{13.f, 13.f}, {-13.f, 13.f}, {13.f, -13.f}, {-13.f, -13.f},
                                                    {volcano[0], volcano[2]}};
  for (const auto& [x, z] : starts) ASSERT_TRUE(player.Send({{"cmd", "spawn"}, {"element", 9}, {"x", x}, {"z", z}})["ok"]);
  // Half a minute of wandering, well before the first meal.
  player.Send({{"cmd", "advance"}, {"seconds", 30.0}});
  player.Look();
  EXPECT_EQ(player.Count(9), static_cast<int>(starts.size()) + 1) << "the starting rabbit and the five spawned";
  for (const json& e : player.state()["elements"]) {
    if (e["index"] != 9) continue;
    const json& p = e["position"];
    EXPECT_GT(p[1].get<float>(), -0.5f) << e;
    EXPECT_LE(std::abs(p[0].get<float>()), 14.5f) << e;
    EXPECT_LE(std::abs(p[2].get<float>()), 14.5f) << e;
  }
  EXPECT_EQ(player.Settlement()["coins"], 0) << "no animal was sold";
  EXPECT_FALSE(player.TaskDone("Sell an item in the volcano"));
}

}  // namespace
}  // namespace cb::test

// A fair start, played by two scripted players against the real program at fast speed: one that does
// what the tutorials and the task list say, and one simple planner who keeps the villagers on food,
// builds fields when able and buys when rich. Each prints the days it reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/scripted_player.h"

namespace cb::test {
namespace {

using nlohmann::json;
using namespace kind;

constexpr int kChopRecipe = 0, kMineRecipe = 1, kBerryRecipe = 2, kHouseRecipe = 3, kCampfireRecipe = 4,
              kWorkbenchRecipe = 6;

// The gathering tasks in list order, with the piece a villager is put on for each.
struct GatheringTask {
  const char* name;
  int node;
  int recipe;
};
constexpr GatheringTask kGathering[] = {{"Put a person to work on a tree", kTree, kChopRecipe},
                                        {"Get 5 wood", kTree, kChopRecipe},
                                        {"Put a person to work on a rock", kRock, kMineRecipe},
                                        {"Get 5 stone", kRock, kMineRecipe},
                                        {"Pick up 5 berries", kBush, kBerryRecipe}};

// A player who does what the drag tutorial says first (a villager onto a tree), then works down the
// task list, one villager to each gathering task not yet under way; who picks berries when the eat
// tutorial says so (with the gathering tasks done, everyone idle goes to a bush); builds the house,
// sells and buys as the list asks.
int PlayByTheTutorialsAndTasks(ScriptedPlayer& player, int meals) {
  player.Send({{"cmd", "frames"}, {"count", 2}});
  player.ZoomOut();
  player.RunFast();
  std::set<int> offered;
  for (int step = 0; step < 3000 && static_cast<int>(player.meals().size()) < meals; ++step) {
    player.Look();
    if (player.GameOver()) break;
    if (player.ResumeMeal()) continue;

    if (!player.TaskDone("Build A House") && !player.Running(kHouseRecipe) && player.Free(kWood).size() >= 3 &&
        player.Free(kStone).size() >= 2) {
      const auto [x, z] = player.ClearSpot();
      player.Bring({{kWood, 3}, {kStone, 2}}, x, z);
      continue;
    }
    if (player.TaskDone("Build A House") && !player.TaskDone("Sell an item in the volcano")) {
      std::vector<json> spare = player.Free(kFlint);
      for (const json& e : player.Free(kSapling)) spare.push_back(e);
      for (const json& e : player.Free(kWood)) spare.push_back(e);
      std::erase_if(spare, [&](const json& e) { return offered.count(e["id"].get<int>()) > 0; });
      if (!spare.empty()) {
        offered.insert(spare.front()["id"].get<int>());
        player.Sell(spare.front());
        continue;
      }
    }
    const bool buying = !player.TaskDone("Buy an item") || !player.TaskDone("Get a blueprint from the magic button");
    if (player.TaskDone("Sell an item in the volcano") && buying && player.Coins() >= 1) {
      player.Click("Shop Button");
      continue;
    }

    bool moved = false;
    for (const json& villager : player.Free(kVillager)) {
      std::vector<int> nodes;
      if (!player.TaskDone(kGathering[0].name) && !player.Running(kChopRecipe)) nodes.push_back(kTree);
      for (const GatheringTask& task : kGathering)
        if (!player.TaskDone(task.name) && !player.Running(task.recipe)) nodes.push_back(task.node);
      nodes.push_back(kBush);  // the eat tutorial: go and pick berries
      for (const GatheringTask& task : kGathering)
        if (!player.TaskDone(task.name)) nodes.push_back(task.node);
      for (int node : nodes)
        if ((moved = player.DropBeside(villager, node))) break;
      if (moved) break;
    }
    if (!moved) player.Advance(1.0);
  }
  return player.Day();
}

TEST(FairStart, FollowingTheTutorialsAndTasksFeedsEveryoneForTheFirstThreeDays) {
  ScriptedPlayer player(TempDir() + "/prefs.sqlite3");
  PlayByTheTutorialsAndTasks(player, 6);
  std::string outcomes;
  for (const Meal& m : player.meals()) outcomes += "day " + std::to_string(m.day - 1) + ": " + m.outcome + "\n";
  const int hungry = player.FirstHungryMeal();
  std::printf("[ figures ] tutorial and task follower: %d meals, first hungry day %s, %d villagers\n",
              static_cast<int>(player.meals().size()), hungry ? std::to_string(hungry).c_str() : "none",
              player.Villagers());
  ASSERT_GE(player.meals().size(), 3u) << outcomes;
  for (size_t meal = 0; meal < 3; ++meal)
    EXPECT_EQ(player.meals()[meal].outcome, ScriptedPlayer::kEveryoneFed) << "day " << meal + 1 << "\n" << outcomes;
  for (const char* task : {"Put a person to work on a tree", "Get 5 wood", "Put a person to work on a rock",
                           "Get 5 stone", "Pick up 5 berries", "Build A House"})
    EXPECT_TRUE(player.TaskDone(task)) << task;
}

// A simple planner: villagers stay on food (fields first, then bushes) and gather wood, stone and
// flint only while a field is still to be built; a workbench, planks and fields as soon as the pieces
// are there; bread when there is wheat; surplus sold, and a purchase whenever three coins are saved.
int PlanForTheLongRun(ScriptedPlayer& player, int lastDay) {
  player.Send({{"cmd", "frames"}, {"count", 2}});
  player.ZoomOut();
  player.RunFast();
  auto freeCount = [&](int k) { return static_cast<int>(player.Free(k).size()); };
  std::set<int> offered;
  for (int step = 0; step < 20000; ++step) {
    player.Look();
    if (player.Day() >= lastDay || player.GameOver() || player.Villagers() == 0) break;
    if (player.ResumeMeal()) continue;

    const bool haveBench = player.Count(kWorkbench) > 0;
    const int fields = player.Count(kField);
    const bool wantField = fields < player.Villagers();
    // Fields: two planks on a bush.
    if (wantField && freeCount(kPlank) >= 2 && freeCount(kBush) >= 1) {
      const json bush = player.Free(kBush).front();
      const float x = bush["position"][0], z = bush["position"][2];
      if (player.Bring({{kPlank, 2}, {kBush, 1}}, x, z)) continue;
    }
    if (wantField && haveBench && freeCount(kPlank) < 2 && freeCount(kWood) >= 1 && freeCount(kWorkbench) >= 1 &&
        player.DropBeside(player.Free(kWood).front(), kWorkbench))
      continue;
    if (!haveBench && freeCount(kWood) >= 2 && freeCount(kFlint) >= 1 && !player.Running(kWorkbenchRecipe)) {
      const auto [x, z] = player.ClearSpot();
      player.Bring({{kWood, 2}, {kFlint, 1}}, x, z);
      continue;
    }
    // Bread from the fields' wheat.
    if (freeCount(kWheat) >= 2 && freeCount(kWood) >= 1) {
      if (player.Count(kCampfire) > 0 && freeCount(kCampfire) > 0) {
        const json fire = player.Free(kCampfire).front();
        if (player.Bring({{kWheat, 2}, {kWood, 1}}, fire["position"][0], fire["position"][2])) continue;
      } else if (player.Count(kCampfire) == 0 && freeCount(kStone) >= 3 && !player.Running(kCampfireRecipe)) {
        const auto [x, z] = player.ClearSpot();
        if (player.Bring({{kStone, 3}, {kWood, 1}}, x, z)) continue;
      }
    }
    // Surplus to the volcano. A press lands on whatever lies on top at the piece's screen point, so a
    // piece that did not go is not tried again.
    bool sold = false;
    for (const auto& [k, keep] : std::vector<std::pair<int, int>>{{kFlint, haveBench ? 0 : 1}, {kSapling, 0}, {kMushroom, 0},
                                                                  {kRawMeat, 0}, {27, 0}, {12, 0}, {kWood, 5}, {kStone, 4}}) {
      std::vector<json> spare = player.Free(k);
      if (static_cast<int>(spare.size()) <= keep) continue;
      std::erase_if(spare, [&](const json& e) { return offered.count(e["id"].get<int>()) > 0; });
      if (spare.empty()) continue;
      offered.insert(spare.front()["id"].get<int>());
      player.Sell(spare.front());
      sold = true;
      break;
    }
    if (sold) continue;
    if (player.Coins() >= 3) {
      player.Click("Shop Button");
      continue;
    }

    bool moved = false;
    const bool needWood = wantField && (freeCount(kWood) < 3 || (!haveBench && freeCount(kWood) < 2));
    const bool needFlint = wantField && !haveBench && freeCount(kFlint) < 1;
    for (const json& villager : player.Free(kVillager)) {
      std::vector<int> nodes{kField};
      if (player.Food() < 4 * player.Villagers()) nodes.push_back(kBush);
      if (needWood) nodes.push_back(kTree);
      if (needFlint) nodes.push_back(kRock);
      for (int k : {kBush, kFallenLog, kTree, kRock}) nodes.push_back(k);
      for (int node : nodes)
        if ((moved = player.DropBeside(villager, node))) break;
      if (moved) break;
    }
    if (!moved) player.Advance(1.0);
  }
  return player.Day();
}

TEST(FairStart, ASimplePlannerKeepsTheVillageAliveToDayTwenty) {
  ScriptedPlayer player(TempDir() + "/prefs.sqlite3");
  const int day = PlanForTheLongRun(player, 21);
  int hungryMeals = 0;
  for (const Meal& m : player.meals()) hungryMeals += m.outcome != ScriptedPlayer::kEveryoneFed;
  std::printf("[ figures ] planner: reached day %d with %d villagers, %d fields, %d hungry meals of %d, first hungry day %d\n",
              day, player.Villagers(), player.Count(kField), hungryMeals, static_cast<int>(player.meals().size()),
              player.FirstHungryMeal());
  EXPECT_GE(day, 20);
  EXPECT_FALSE(player.GameOver());
  EXPECT_GE(player.Villagers(), 1);
  EXPECT_GE(player.Count(kField), 1) << "the planner got as far as a field";
}

}  // namespace
}  // namespace cb::test

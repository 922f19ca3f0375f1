// The keeper against the settlement's own events: what a day records, what it leaves out (the
// scene's opening stock), how deaths are told apart, where the record is stored and forgotten, and
// the run's seed.
#include <gtest/gtest.h>

#include "game/chronicle/chronicle_json.h"
#include "game/chronicle/chronicle_keeper.h"
#include "game/chronicle/chronicle_store.h"
#include "game/chronicle/run_seed.h"
#include "game/crafting/element_combiner.h"
#include "game/goals/blueprint.h"
#include "game/goals/task_manager.h"
#include "game/settlement_scene.h"
#include "platform/core/random.h"

namespace cb::testing {
namespace {

// Food that keeps its manager from its start, as a board element does, so it still withdraws its
// units while the whole scene is being taken down.
class BoardFood : public Behaviour<BoardFood> {
 public:
  int units = 1;
  Ref<GameManager> manager;
  void OnStart() override {
    manager = FindObject("Manager")->GetComponent<GameManager>();
    manager->AddBerries(units, gameObject());
  }
  void OnRemove() override {
    if (manager) manager->AddBerries(-units, gameObject(), true);
  }
};

class ChronicleKeeperTest : public SettlementTest {
 protected:
  void AddContent(Scene& s) override {
    // The board before the keeper, so the board goes first when the scene is taken down.
    for (int i = 0; i < openingVillagers; ++i) AddVillager();
    for (int units : openingFood) Food(units);
    keeper = s.Create("Chronicle Keeper")->AddComponent<ChronicleKeeper>();
    keeper->gameManager = p.gm;
    combiner = s.Create("Element Combiner")->AddComponent<ElementCombiner>();
    tasks = s.Create("Task Manager")->AddComponent<TaskManager>();
    tasks->taskListAsset = std::make_shared<TaskList>();
    tasks->taskListAsset->tasks = {{"Get 5 wood", "", 2, 0, 0}, {"Build A House", "", 1, 1, 0}};
  }
  GameObject* Food(int units) {
    GameObject* o = app.CreateObject("Food");
    o->AddComponent<BoardFood>()->units = units;
    return o;
  }
  // Loads the scene and lets its start settle, after which the keeper counts.
  void Open() {
    Load();
    Step(2);
    ASSERT_TRUE(keeper->IsCounting());
  }
  // What the day clock does at the end of a day.
  void Meal() {
    GameManager::day = GameManager::day + 1;
    p.gm->FeedPeople();
  }
  const DayRecord& LastDay() const { return keeper->chronicle().days.back(); }

  int openingVillagers = 3;
  std::vector<int> openingFood{1, 1, 1, 1};
  ChronicleKeeper* keeper = nullptr;
  ElementCombiner* combiner = nullptr;
  TaskManager* tasks = nullptr;
};

TEST_F(ChronicleKeeperTest, TheOpeningStockIsNotMadeAndEveryLaterUnitIsMadeEatenOrGone) {
  Open();
  EXPECT_EQ(keeper->chronicle().today.foodMade, 0) << "the scene's own food is the opening stock";
  Food(3);
  GameObject* sold = Food(2);
  Step();
  Remove(sold);
  Step();
  EXPECT_EQ(keeper->chronicle().today.foodMade, 5);
  EXPECT_EQ(keeper->chronicle().today.foodGone, 2);

  Meal();
  ASSERT_EQ(keeper->chronicle().days.size(), 1u);
  const DayRecord& d = LastDay();
  EXPECT_EQ(d.firstDay, 1);
  EXPECT_EQ(d.foodEaten, 6);
  EXPECT_EQ(d.foodNeeded, 6);
  EXPECT_EQ(d.villagers, 3);
  EXPECT_EQ(d.hungry, 0);
  EXPECT_EQ(d.foodLeft, p.gm->totalBerryFeedPower);
  // Opening 4 + made 5 - gone 2 - eaten 6.
  EXPECT_EQ(d.foodLeft, 1);
  EXPECT_EQ(keeper->chronicle().today.firstDay, 2);
  EXPECT_EQ(keeper->chronicle().today.foodMade, 0);
}

TEST_F(ChronicleKeeperTest, StarvedAtTheMealAreHungerDeathsAndEveryOtherDeathABattleDeath) {
  openingVillagers = 0;
  openingFood = {};
  Open();
  Human* weak = AddVillager(2);
  Human* alsoWeak = AddVillager(1);
  Human* fighter = AddVillager(10);
  AddVillager(10);
  Step();
  EXPECT_EQ(keeper->chronicle().today.born, 4);
  fighter->ChangeHealth(-10);
  fighter->Die();  // a second call changes nothing
  Step();
  EXPECT_EQ(keeper->chronicle().today.diedInBattle, 1);
  ASSERT_TRUE(weak && alsoWeak);

  Meal();
  const DayRecord& d = LastDay();
  EXPECT_EQ(d.diedOfHunger, 2);
  EXPECT_EQ(d.diedInBattle, 1);
  EXPECT_EQ(d.hungry, 3);
  EXPECT_EQ(d.villagers, 3);
  EXPECT_EQ(d.peakVillagers, 4);
  EXPECT_EQ(keeper->chronicle().today.peakVillagers, 1) << "the next day starts with the survivors";
}

TEST_F(ChronicleKeeperTest, TheFirstHouseBlueprintsAndFinishedTasksAreNotedOnTheirDay) {
  Blueprint::discoveredBlueprints->insert(2);  // discovered before this run's scene began
  Open();
  constexpr int kHouse = 11, kWood = 3;
  combiner->OnElementProduced.Raise(kWood);
  combiner->OnElementProduced.Raise(kHouse);
  combiner->OnElementProduced.Raise(kHouse);
  Blueprint::discoveredBlueprints->insert(7);
  Blueprint::discoveredBlueprints->insert(2);
  tasks->UpdateTaskProgress("Get 5 wood", 1);
  tasks->UpdateTaskProgress("Get 5 wood", 1);
  tasks->UpdateTaskProgress("Build A House", 1);  // already done when the scene began
  Step();
  const Chronicle& c = keeper->chronicle();
  EXPECT_EQ(c.moments, (std::vector<Moment>{{1, MomentKind::FirstHouse, 0}, {1, MomentKind::Blueprint, 7}}));
  EXPECT_EQ(c.today.recipesDiscovered, 1);
  EXPECT_EQ(c.today.tasksFinished, 1);

  Meal();
  combiner->OnElementProduced.Raise(kHouse);
  Step();
  EXPECT_EQ(keeper->chronicle().moments.size(), 2u) << "one first house a run";
  EXPECT_EQ(LastDay().recipesDiscovered, 1);
  EXPECT_EQ(LastDay().tasksFinished, 1);
}

TEST_F(ChronicleKeeperTest, CoinsEarnedAndSpentAreKeptApart) {
  Open();
  p.gm->AddCoins(5);
  p.gm->AddCoins(-2);
  p.gm->AddCoins(3);
  EXPECT_EQ(keeper->chronicle().today.coinsEarned, 8);
  EXPECT_EQ(keeper->chronicle().today.coinsSpent, 2);
  Meal();
  EXPECT_EQ(LastDay().coins, 6);
}

TEST_F(ChronicleKeeperTest, TheRecordIsStoredAtTheMealAndWithTheDayInProgressWhenTheSceneIsLeft) {
  Open();
  Meal();
  std::optional<Chronicle> stored = ChronicleFromJson(PlayerPrefs::GetString(ChronicleStore::kKey));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->days, keeper->chronicle().days);
  EXPECT_TRUE(store->flushed.count(ChronicleStore::kKey)) << "a day's record reaches the disk with the meal";

  Food(2);
  Step();
  const Chronicle before = keeper->chronicle();
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  stored = ChronicleFromJson(PlayerPrefs::GetString(ChronicleStore::kKey));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, before);
  EXPECT_EQ(stored->today.foodMade, 2);
  EXPECT_EQ(ReadStoredChronicle(), before);
}

// A scene being left takes its board down with the keeper: food that goes in the same removal
// pass, even before the keeper's own turn, left the scene and not the village.
TEST_F(ChronicleKeeperTest, FoodThatGoesWithTheKeeperIsNotCountedAsGone) {
  Open();
  GameObject* food = Food(2);
  Step();
  Remove(food);
  Remove(keeper->gameObject());
  Step();
  const Chronicle stored = ReadStoredChronicle();
  EXPECT_EQ(stored.today.foodMade, 2);
  EXPECT_EQ(stored.today.foodGone, 0);
}

TEST_F(ChronicleKeeperTest, AForgottenRunIsNotWrittenBackByTheSceneItEndsIn) {
  Open();
  Meal();
  ResetRunProgress();  // what a game over's return to the menu does before it leaves
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  const Chronicle left = ReadStoredChronicle();
  EXPECT_TRUE(left.days.empty());
  EXPECT_FALSE(left.seed);
}

TEST_F(ChronicleKeeperTest, ANewRunTakesThePendingSeedAndSeedsTheRandomNumbersWithIt) {
  RunSeed::pending = 4242u;
  Load();
  EXPECT_EQ(keeper->Seed(), 4242u);
  const float first = Random::Value();
  Random::Seed(4242);
  EXPECT_EQ(first, Random::Value());
  EXPECT_FALSE(RunSeed::pending.Get());
}

TEST_F(ChronicleKeeperTest, AContinuedRunKeepsItsSeedAndDoesNotReplayItsFirstDay) {
  Chronicle stored;
  stored.seed = 5u;
  stored.today.firstDay = stored.today.lastDay = 3;
  stored.today.foodMade = 4;
  PlayerPrefs::SetString(ChronicleStore::kKey, ChronicleToJson(stored));
  PlayerPrefs::SetInt("Day", 3);
  RunSeed::pending = 9u;  // for the next new run, not this one
  Load();
  EXPECT_EQ(keeper->Seed(), 5u);
  const float first = Random::Value();
  Random::Seed(RandomSeedForDay(5, 3));
  EXPECT_EQ(first, Random::Value());
  Step(2);
  EXPECT_EQ(keeper->chronicle().today.foodMade, 4) << "the day in progress goes on";
  EXPECT_EQ(RunSeed::pending.Get(), 9u);
}

}  // namespace
}  // namespace cb::testing

/*
 * Checks one meal from start to finish. Villagers and food are added to a loaded scene, FeedPeople
 * is called directly, and the outcome is read from the ledger, the healths and the objects left.
 * The effects come in two stages: the lists and totals change during the call, while the dead and
 * the eaten-up food disappear with the next Step, so there are checks on both sides of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settlement/meal_forecast.h"
#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

struct FeedCase {
  std::string name;
  std::vector<int> ledger;    // food units per element, oldest first
  std::vector<int> healths;   // villagers in registration order
  int hungry;
  int dead;
  std::vector<int> ledgerAfter;
  std::vector<int> healthsAfter;
  std::vector<bool> foodDestroyed;  // per element of the ledger
};

class FeedingTable : public SettlementTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedingTable, EatsOldestFirstAndHurtsTheHungry) {
  const FeedCase& c = GetParam();
  Load();
  Step();
  // Held as Ref so that a destroyed villager can be tested for afterwards.
  std::vector<Ref<Human>> villagers;
  for (int h : c.healths) villagers.push_back(AddVillager(h));
  std::vector<Ref<GameObject>> food;
  for (int units : c.ledger) food.push_back(AddFood(units));
  Step();

  // What the food counter foretold is what the meal does.
  const MealForecast forecast = ForecastMeal(*p.gm);
  EXPECT_EQ(forecast.hungry, c.hungry);
  EXPECT_EQ(forecast.foodNeeded, 2 * static_cast<int>(c.healths.size()));
  auto [hungry, dead] = p.gm->FeedPeople();
  EXPECT_EQ(hungry, c.hungry);
  EXPECT_EQ(dead, c.dead);
  EXPECT_EQ(Ledger(), c.ledgerAfter);
  int remaining = 0;
  for (int units : c.ledgerAfter) remaining += units;
  EXPECT_EQ(p.gm->totalBerryFeedPower, remaining);
  std::vector<int> healths;
  // The dead can still be read here because their objects last until the Step below.
  for (const Ref<Human>& v : villagers) healths.push_back(v->health);
  EXPECT_EQ(healths, c.healthsAfter);
  EXPECT_EQ(p.gm->humans.size(), c.healths.size() - static_cast<size_t>(c.dead));
  // The starved are still counted until the frame ends.
  EXPECT_EQ(Human::count.Get(), static_cast<int>(c.healths.size()));

  Step();
  for (size_t i = 0; i < food.size(); ++i) EXPECT_EQ(!food[i], c.foodDestroyed[i]) << "food " << i;
  int alive = 0;
  for (size_t i = 0; i < villagers.size(); ++i) {
    EXPECT_EQ(static_cast<bool>(villagers[i]), c.healthsAfter[i] > 0) << "villager " << i;
    alive += c.healthsAfter[i] > 0;
  }
  EXPECT_EQ(Human::count.Get(), alive);
  // Eaten-up food found no entry on its way out: nothing was withdrawn twice.
  EXPECT_EQ(p.gm->totalBerryFeedPower, remaining);
}

// Each villager needs 2 units, and every unit missing costs 2 health. In the first row the first
// villager eats the 1 and one unit of the 3, the second eats the other 2, and the third gets
// nothing and drops from 10 to 6. One unit at 4 health leaves 2, while at 2 health it leaves 0,
// which is death. Health of 0 or less kills even the fed, as the row with health 0 and 2 units
// shows.
INSTANTIATE_TEST_SUITE_P(
    Feeding, FeedingTable,
    ::testing::Values(
        FeedCase{"ThreeVillagersOnOneAndThree", {1, 3}, {10, 10, 10}, 1, 0, {}, {10, 10, 6}, {true, true}},
        FeedCase{"EnoughForEveryone", {3, 3}, {10, 10}, 0, 0, {2}, {10, 10}, {true, false}},
        FeedCase{"OneUnitAtFourHealthLives", {1}, {4}, 1, 0, {}, {2}, {true}},
        FeedCase{"OneUnitAtTwoHealthDies", {1}, {2}, 1, 1, {}, {0}, {true}},
        FeedCase{"NoFoodHurtsEveryone", {}, {10, 3}, 2, 1, {}, {6, -1}, {}},
        FeedCase{"AlreadyDyingButFedStillDies", {2}, {0}, 0, 1, {}, {0}, {true}},
        FeedCase{"NobodyToFeed", {2}, {}, 0, 0, {2}, {}, {false}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, AVillagerDestroyedEarlierIsSkippedButStaysListed) {
  Load();
  Step();
  Human* gone = AddVillager();
  Ref<Human> fed = AddVillager();
  // Just enough for one: if the destroyed villager were still served, the other would go hungry
  // and lose health.
  AddFood(2);
  Step();
  Remove(gone->gameObject());
  Step();

  auto [hungry, dead] = p.gm->FeedPeople();
  EXPECT_EQ(hungry, 0);
  EXPECT_EQ(dead, 0);
  EXPECT_EQ(fed->health, 10);
  // A meal drops those who die in it from the list, but not an entry whose villager was already
  // gone.
  EXPECT_EQ(p.gm->humans.size(), 2u);
}

TEST_F(SettlementTest, FeedingRefreshesTheDayAndFoodLabels) {
  Load();
  Step();
  AddVillager();
  AddFood(3);
  Step();
  GameManager::day = 4;
  p.gm->FeedPeople();
  EXPECT_EQ(p.dayText->text(), "第4天");
  // One villager ate 2 of the 3 units, so 1 is left against the 2 needed for the next meal.
  EXPECT_EQ(p.berryText->text(), "1/2");
}

}  // namespace
}  // namespace cb::testing

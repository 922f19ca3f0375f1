/*
 * Checks who gets into a battle and when. A drop position and radius go to TryStartBattle,
 * directly or through the drop hook, and the creatures found there start a battle, join one or are
 * left alone. The result is read from activeBattles as soon as the call returns, since starting
 * and joining need no frame. Distances are chosen around two limits: the radius passed in, and
 * twice the battle radius.
 */
#include <gtest/gtest.h>

#include "creatures_fixture.h"
#include "game/board/drag_hooks.h"

namespace cb::testing {
namespace {

using BattleDetectionTest = CreaturesTest;

TEST_F(BattleDetectionTest, TheManagerFillsTheDropHookAndOnlyOneLives) {
  ASSERT_TRUE(DragHooks::tryStartBattle.Get());
  EXPECT_EQ(BattleManager::Instance.Get(), battles);
  // The second manager must not take over Instance even before its removal takes effect, so this
  // is checked both before and after the frame.
  Ref<GameObject> second(app.CreateObject("Second"));
  second->AddComponent<BattleManager>();
  EXPECT_EQ(BattleManager::Instance.Get(), battles);
  Frame();
  EXPECT_FALSE(second) << "a later manager removes itself";

  SpawnVillager({0, 0, 0});
  SpawnAnimal({1, 0, 0});
  DragHooks::tryStartBattle.Get()({0, 0, 0}, 2.f);
  EXPECT_EQ(battles->activeBattles.size(), 1u);

  Remove(battles->gameObject());
  Frame();
  EXPECT_FALSE(BattleManager::Instance);
  EXPECT_FALSE(DragHooks::tryStartBattle.Get());
}

// The animal at 1.5 lies inside the radius of 2 and the villager at 3 outside it. The centre is
// the drop position itself, not the midpoint of the fighters, which would be near 0.75.
TEST_F(BattleDetectionTest, AVillagerAndAnAnimalWithinTheDropRadiusStartABattle) {
  Human* v = SpawnVillager({0, 0, 0});
  Animal* a = SpawnAnimal({1.5f, 0, 0});
  Human* far = SpawnVillager({0, 0, 3});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  BattleProcess& b = Battle();
  ASSERT_EQ(b.humans.size(), 1u);
  ASSERT_EQ(b.animals.size(), 1u);
  EXPECT_EQ(b.humans[0].Get(), v);
  EXPECT_EQ(b.animals[0].Get(), a);
  EXPECT_EQ(b.centerPosition, glm::vec3(0, 0, 0));
  EXPECT_TRUE(v->isInBattle);
  EXPECT_TRUE(Working(v));
  EXPECT_TRUE(a->isFighting);
  EXPECT_TRUE(Working(a));
  EXPECT_FALSE(far->isInBattle);
  EXPECT_TRUE(b.fightRoutine);
}

TEST_F(BattleDetectionTest, NothingAroundOrOnlyFightersAroundChangesNothing) {
  battles->TryStartBattle({0, 0, 0}, 2.f);
  EXPECT_TRUE(battles->activeBattles.empty());

  WithBars();
  SpawnVillager({0, 0, 0});
  SpawnAnimal({1, 0, 0});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Frames(4);
  const float bar = Bar();
  // Both creatures are within reach of this drop too, but they are already fighting, so it must
  // neither open a second battle nor touch the timer of the first.
  battles->TryStartBattle({0.5f, 0, 0}, 2.f);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  EXPECT_EQ(Bar(), bar) << "the wait goes on";
}

TEST_F(BattleDetectionTest, AFallenAnimalIsNeverGathered) {
  Animal* a = SpawnAnimal({0, 0, 0});
  Human* v = SpawnVillager({1, 0, 0});
  // Health is written directly instead of through ChangeHealth, so the body and its collider stay
  // on the board and the search has to pass it over by health alone.
  a->health = 0;
  EXPECT_TRUE(battles->GetNearbyAnimals({0, 0, 0}, 2.f).empty());
  ASSERT_EQ(battles->GetNearbyHumans({0, 0, 0}, 2.f).size(), 1u);
  v->health = 0;
  EXPECT_TRUE(battles->GetNearbyHumans({0, 0, 0}, 2.f).empty());
}

// A lone villager joins a battle whose centre is within twice the battle radius (3) of its drop;
// further away it starts a battle of its own, which ends at once for want of an enemy.
TEST_F(BattleDetectionTest, ALoneVillagerJoinsANearbyBattleOrFightsNobody) {
  struct Case {
    float distance;
    bool joins;
  };
  // 6 is exactly the limit and still joins. At 5 the nearest fighter is 4.5 away, beyond the drop
  // radius of 2, so it is the distance to the battle's centre that lets the villager in.
  for (Case c : {Case{5.f, true}, Case{6.f, true}, Case{6.5f, false}}) {
    SCOPED_TRACE(c.distance);
    SpawnVillager({0, 0, 0});
    SpawnAnimal({0.5f, 0, 0});
    battles->TryStartBattle({0, 0, 0}, 2.f);
    ASSERT_EQ(battles->activeBattles.size(), 1u);
    Human* late = SpawnVillager({c.distance, 0, 0});
    battles->TryStartBattle({c.distance, 0, 0}, 2.f);
    ASSERT_EQ(battles->activeBattles.size(), 1u) << "a one-sided battle ends inside its start";
    EXPECT_EQ(Battle().humans.size(), c.joins ? 2u : 1u);
    EXPECT_EQ(late->isInBattle, c.joins);
    EXPECT_EQ(Working(late), c.joins);
    battles->CancelBattle(Battle());
    for (Element* e : app.FindObjectsOfType<Element>()) Remove(e->gameObject());
    Frame();
  }
}

TEST_F(BattleDetectionTest, NewcomersJoinTheOlderOfTwoNearbyBattles) {
  SpawnVillager({-3.5f, 0, 0});
  SpawnAnimal({-4.f, 0, 0});
  battles->TryStartBattle({-3.5f, 0, 0}, 1.f);
  SpawnVillager({3.5f, 0, 0});
  SpawnAnimal({4.f, 0, 0});
  battles->TryStartBattle({3.5f, 0, 0}, 1.f);
  ASSERT_EQ(battles->activeBattles.size(), 2u) << "7 units apart: too far to join";
  // The newcomer stands 3.5 from both centres, well within 6 of each, so distance cannot decide
  // and the battle started first takes it.
  Animal* newcomer = SpawnAnimal({0, 0, 0});
  battles->TryStartBattle({0, 0, 0}, 1.f);
  ASSERT_EQ(Battle(0).animals.size(), 2u);
  EXPECT_EQ(Battle(0).animals[1].Get(), newcomer);
  EXPECT_EQ(Battle(1).animals.size(), 1u);
  EXPECT_TRUE(newcomer->isFighting);
}

TEST_F(BattleDetectionTest, AReinforcementRestartsTheWait) {
  WithBars();
  SpawnVillager({0, 0, 0});
  SpawnAnimal({1, 0, 0}, 50);
  battles->chanceAnimalAttacks = 0.f;
  battles->attackInterval = 2.f;
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Frames(10);
  EXPECT_GT(Bar(), 0.5f);
  SpawnVillager({4, 0, 0});
  battles->TryStartBattle({4, 0, 0}, 2.f);
  ASSERT_EQ(Battle().humans.size(), 2u);
  EXPECT_FLOAT_EQ(Bar(), kDt / 2.f) << "back at the start";
  Animal* animal = Battle().animals[0].Get();
  // Fifteen frames after the reinforcement are 25 after the first start, past the 16 frames of a 2
  // s interval. The next frame is the 16th of the new wait, and two villagers at 1 damage take 50
  // down to 48.
  Frames(15);
  EXPECT_EQ(animal->health, 50) << "no strike a full interval after the first start";
  Frame();
  EXPECT_EQ(animal->health, 48) << "both villagers strike a full interval after the reinforcement";
}

}  // namespace
}  // namespace cb::testing

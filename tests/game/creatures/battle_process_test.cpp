/*
 * Follows battles from their start to their end: the wait, the strike, the losses and the ways a
 * battle is called off. A battle's timer adds up frame time multiplied by the game speed, and when
 * it reaches the attack interval one side strikes. Setting chanceAnimalAttacks to 0 or 1 fixes
 * which side that is, so the tests can predict health to the point. With 0.125 s frames and a 2 s
 * interval, the strike falls on the 16th frame after the start.
 */
#include <gtest/gtest.h>

#include "creatures_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace cb::testing {
namespace {

// An animal's health at the end of each frame's game steps, before the frame's removals take effect:
// the last value seen is the health it fell with. Held by reference, so the watch never reads an
// animal that is gone.
class HealthWatch : public Behaviour<HealthWatch> {
 public:
  Ref<Animal> animal;
  int lastHealth = 0;
  // The late step comes after the frame's updates, so a strike made in this frame is already in
  // the value, while a fallen animal can still be read.
  void OnLateUpdate() override {
    if (animal) lastHealth = animal->health;
  }
};

class BattleProcessTest : public CreaturesTest {
 protected:
  // One villager against one sturdy animal, the villagers always striking.
  Animal* StartDuel(float attackInterval) {
    battles->attackInterval = attackInterval;
    battles->chanceAnimalAttacks = 0.f;
    SpawnVillager({0, 0, 0});
    // 1000 health outlasts the strikes of these tests, so the animal's death never cuts a count
    // short.
    Animal* a = SpawnAnimal({1, 0, 0}, 1000);
    Frame();
    battles->TryStartBattle({0, 0, 0}, 2.f);
    return a;
  }
  // Frames after the start at which the animal was hit, within `frames`.
  std::vector<int> StrikeFrames(Animal* a, int frames) {
    std::vector<int> hits;
    int health = a->health;
    for (int n = 1; n <= frames; ++n) {
      Frame();
      // Compares health from one frame to the next, so several hits within one frame are recorded
      // as a single strike.
      if (a->health != health) hits.push_back(n);
      health = a->health;
    }
    return hits;
  }
};

TEST_F(BattleProcessTest, TheAuthoredIntervalPassesInGameTime) {
  battles->ApplySettings(BattleSettings{});  // battle.json ships the defaults: 2 s, 1 damage
  Animal* a = StartDuel(BattleSettings{}.attackInterval);
  EXPECT_EQ(StrikeFrames(a, 48), (std::vector<int>{16, 32, 48}));  // every 2 s of 0.125 s frames
  EXPECT_EQ(a->health, 997);
}

// 2.5 s of game time is 20 frames at speed 1 and 4 at speed 5; speed 0 never strikes.
TEST_F(BattleProcessTest, StrikesFollowTheGameSpeed) {
  struct Case {
    float speed;
    std::vector<int> hits;
  };
  // At speed 5 a frame adds 0.625 s, so four frames make 2.5 s and 40 frames hold ten strikes.
  for (const Case& c : {Case{1.f, {20, 40}}, Case{5.f, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40}}, Case{0.f, {}}}) {
    SCOPED_TRACE(c.speed);
    GameManager::gameSpeed = c.speed;
    WithBars();
    Animal* a = StartDuel(2.5f);
    EXPECT_EQ(StrikeFrames(a, 40), c.hits);
    if (c.speed == 0.f) {
      EXPECT_EQ(Bar(), 0.f) << "the bar stands still";
    }
    // The next case builds a new duel on the same spot. A fighter left over from this one would be
    // gathered into it, so the battle is cancelled and the board emptied first.
    battles->CancelBattle(Battle());
    for (Element* e : app.FindObjectsOfType<Element>()) Remove(e->gameObject());
    Frame();
  }
}

TEST_F(BattleProcessTest, TheBarFillsTowardsTheStrikeAndFacesTheCamera) {
  GameObject* cam = app.CreateObject("Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 10, -10});
  cam->AddComponent<Camera>();
  WithBars();
  StartDuel(2.f);
  GameObject* bar = Battle().sliderGO.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Parent(), battles->sliderParent.Get());
  EXPECT_EQ(bar->transform().Position(), glm::vec3(0, 2, 0));
  // From the bar at (0, 2, 0) to the camera at (0, 10, -10) is (0, 8, -10), and the bar's forward
  // axis has to point along it.
  EXPECT_NEAR(glm::dot(bar->transform().Forward(), glm::normalize(glm::vec3(0, 8, -10))), 1.f, 1e-5f);
  // The start already counts one frame's time, so seven more make 8 * 0.125 = 1 s, half of the 2 s
  // interval.
  Frames(7);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
}

TEST_F(BattleProcessTest, AnimalsStrikeTheVillagersWhenTheDrawSaysSo) {
  battles->chanceAnimalAttacks = 1.f;
  battles->damageToHuman = 3;
  Human* v = SpawnVillager({0, 0, 0});
  Animal* a = SpawnAnimal({1, 0, 0});
  Animal* b = SpawnAnimal({-1, 0, 0});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  // The 16th frame brings one round, in which both animals strike: 10 - 2 * 3 = 4. The animals
  // keep their full health because just one side strikes in a round.
  Frames(16);
  EXPECT_EQ(v->health, 4) << "two animals, 3 each";
  EXPECT_EQ(a->health, 10);
  EXPECT_EQ(b->health, 10);
}

TEST_F(BattleProcessTest, TheFirstKillEndsTheBattleInTheSameFrame) {
  WithBars();
  battles->chanceAnimalAttacks = 0.f;
  std::vector<Human*> villagers = {SpawnVillager({0, 0, 0}), SpawnVillager({0.5f, 0, 0}), SpawnVillager({-0.5f, 0, 0})};
  Ref<Animal> a(SpawnAnimal({1, 0, 0}, 1));
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Ref<GameObject> bar = Battle().sliderGO;
  // The first 15 frames pass without a strike. The 16th kills the animal and, with no enemy left,
  // closes the battle and frees the villagers before the frame is over.
  Frames(15);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  Frame();
  EXPECT_TRUE(battles->activeBattles.empty());
  EXPECT_EQ(OnBoard(kMeat), 1) << "killed once, whatever the other two villagers drew";
  for (Human* v : villagers) {
    EXPECT_FALSE(v->isInBattle);
    EXPECT_FALSE(Working(v));
  }
  Frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(bar);
}

TEST_F(BattleProcessTest, TheFallenLeaveAndTheRestFightOn) {
  battles->chanceAnimalAttacks = 0.f;
  // One hit takes the weak animal from 5 to exactly 0. A second hit after its fall would leave -5,
  // which is what the check on lastHealth rules out.
  battles->damageFromOneHuman = 5;
  SpawnVillager({0, 0, 0});
  SpawnVillager({0.3f, 0, 0});
  auto* watch = app.CreateObject("Health Watch")->AddComponent<HealthWatch>();
  watch->animal = SpawnAnimal({1, 0, 0}, 5);
  Animal* strong = SpawnAnimal({-1, 0, 0}, 100);
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  // Each strike kills the weak one if drawn; go on until it has fallen and left the board.
  for (int i = 0; i < 20 * 16 && watch->animal; ++i) Frame();
  ASSERT_FALSE(watch->animal) << "the fallen animal leaves the board";
  ASSERT_LE(watch->lastHealth, 0);
  EXPECT_GT(watch->lastHealth, -5) << "not struck after its fall";
  Frames(16);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  ASSERT_EQ(Battle().animals.size(), 1u);
  EXPECT_EQ(Battle().animals[0].Get(), strong);
  EXPECT_TRUE(strong->isFighting);
}

TEST_F(BattleProcessTest, AnAnimalTakenOffTheBoardEndsTheBattleWithoutAStrike) {
  battles->chanceAnimalAttacks = 1.f;
  Human* v = SpawnVillager({0, 0, 0});
  Animal* a = SpawnAnimal({1, 0, 0});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Frames(3);
  Remove(a->gameObject());
  // 3 + 13 frames reach the 16th, when the strike is due. The animals would be the ones to strike,
  // so the villager's untouched health shows that the battle ended instead.
  Frames(13);
  EXPECT_TRUE(battles->activeBattles.empty());
  EXPECT_EQ(v->health, 10);
  EXPECT_FALSE(v->isInBattle);
}

TEST_F(BattleProcessTest, TheLastVillagerFallingInBattleEndsTheGame) {
  battles->chanceAnimalAttacks = 1.f;
  Ref<Human> v(SpawnVillager({0, 0, 0}, 1));
  Animal* a = SpawnAnimal({1, 0, 0});
  Frame();
  ASSERT_EQ(Human::count.Get(), 1);
  ASSERT_FALSE(p.gameOverPanel->activeSelf());
  battles->TryStartBattle({0, 0, 0}, 2.f);
  // The strike, the removal of the villager, the drop of the count to 0 and the game over panel
  // all fall within these 16 frames.
  Frames(16);
  EXPECT_FALSE(v);
  EXPECT_EQ(Human::count.Get(), 0);
  EXPECT_EQ(p.peopleText->text(), "0");
  EXPECT_TRUE(p.gameOverPanel->activeSelf());
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_TRUE(battles->activeBattles.empty());
  EXPECT_FALSE(a->isFighting);
}

TEST_F(BattleProcessTest, PickingUpTheOnlyVillagerCancelsTheBattle) {
  WithBars();
  Human* v = SpawnVillager({0, 0, 0});
  Animal* a = SpawnAnimal({1, 0, 0});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Ref<GameObject> bar = Battle().sliderGO;
  Frames(4);
  // The event is handled before PickUp returns, so the battle is gone and both fighters are free
  // without a frame. The bar object is checked one frame later, once its removal has taken effect.
  PickUp(v);
  EXPECT_TRUE(battles->activeBattles.empty());
  EXPECT_FALSE(v->isInBattle);
  EXPECT_FALSE(Working(v));
  EXPECT_FALSE(a->isFighting);
  EXPECT_FALSE(Working(a));
  const glm::vec3 at = a->transform().Position();
  Frame();
  EXPECT_FALSE(bar);
  EXPECT_NE(a->transform().Position(), at) << "wanders again";
}

TEST_F(BattleProcessTest, PickingUpOneOfTwoVillagersKeepsTheBattleAndRestartsTheWait) {
  WithBars();
  battles->chanceAnimalAttacks = 0.f;
  Human* v = SpawnVillager({0, 0, 0});
  Human* w = SpawnVillager({0.4f, 0, 0});
  Animal* a = SpawnAnimal({1, 0, 0}, 50);
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  Frames(10);
  PickUp(w);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  ASSERT_EQ(Battle().humans.size(), 1u);
  EXPECT_EQ(Battle().humans[0].Get(), v);
  EXPECT_FALSE(w->isInBattle);
  EXPECT_TRUE(v->isInBattle);
  // The wait starts over with one frame's time already counted, as at a first start: 0.125 / 2 =
  // 0.0625. The strike then comes 16 frames after the pick-up, 26 after the start.
  EXPECT_FLOAT_EQ(Bar(), kDt / 2.f);
  Frames(15);
  EXPECT_EQ(a->health, 50);
  Frame();
  EXPECT_EQ(a->health, 49) << "one villager left to strike";
}

TEST_F(BattleProcessTest, PickingUpSomethingOutsideBattlesChangesNothing) {
  SpawnVillager({0, 0, 0});
  SpawnAnimal({1, 0, 0});
  Human* outsider = SpawnVillager({8, 0, 0});
  Frame();
  battles->TryStartBattle({0, 0, 0}, 2.f);
  PickUp(outsider);
  // The event may also carry no element, and that has to leave the running battle as it is.
  OnElementPickedUp.Raise(nullptr);
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  EXPECT_EQ(Battle().humans.size(), 1u);
}

// Fighting and crafting share the "working" look: it ends only when both have.
TEST_F(BattleProcessTest, AVillagerCombiningAndFightingWorksUntilBothEnd) {
  Human* v = SpawnVillager({0, 0, 0});
  SpawnAnimal({1, 0, 0});
  Frame();
  v->SetInCombination(true);
  battles->TryStartBattle({0, 0, 0}, 2.f);
  // Cancelling clears the battle's share of the working state. The combination is still going on,
  // so the animator flag has to stay set until that ends too.
  battles->CancelBattle(Battle());
  EXPECT_TRUE(v->isInCombination);
  EXPECT_TRUE(Working(v));
  v->SetInCombination(false);
  EXPECT_FALSE(Working(v));
}

}  // namespace
}  // namespace cb::testing

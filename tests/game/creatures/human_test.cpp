/*
 * Checks how the villager count, the labels and the health bar follow a villager's life, and which
 * ends bring up the game over panel. Removal takes effect at the end of a step, so the tests look
 * before and after Step to tell what happens at once from what waits. Two of them overwrite
 * Human::count to reach states in which the count no longer matches the board.
 */
#include <gtest/gtest.h>

#include "game/settlement_scene.h"
#include "platform/render/animator.h"

namespace cb::testing {
namespace {

// Kills its target during the update step and looks at it again in the late step of the same frame.
class Killer : public Behaviour<Killer> {
 public:
  Ref<Human> target;
  bool seenInUpdate = false, seenLate = false;
  // -1 marks that no kill has happened yet; the late step records nothing until the update step
  // has replaced it.
  int countInUpdate = -1, countLate = -1;
  void OnUpdate() override {
    if (!target) return;
    target->Die();
    seenInUpdate = static_cast<bool>(target);
    countInUpdate = Human::count;
  }
  void OnLateUpdate() override {
    if (countInUpdate < 0) return;
    seenLate = static_cast<bool>(target);
    countLate = Human::count;
  }
};

class VillagerTest : public SettlementTest {
 protected:
  void SetUp() override {
    Load();
    Step();
  }
};

// The berry label asks for two per villager: 3 give 0/6 and 4 give 0/8. Coming shows at once,
// while going shows after the next step.
TEST_F(VillagerTest, CountAndLabelsFollowVillagersComingAndGoing) {
  Human* a = AddVillager();
  AddVillager();
  AddVillager();
  Step();
  EXPECT_EQ(p.peopleText->text(), "3");
  EXPECT_EQ(p.berryText->text(), "0/6");

  AddVillager();  // the creation step already counts it
  EXPECT_EQ(Human::count.Get(), 4);
  EXPECT_EQ(p.peopleText->text(), "4");
  EXPECT_EQ(p.berryText->text(), "0/8");

  Remove(a->gameObject());
  EXPECT_EQ(p.peopleText->text(), "4");
  Step();
  EXPECT_EQ(Human::count.Get(), 3);
  EXPECT_EQ(p.peopleText->text(), "3");
  EXPECT_EQ(p.berryText->text(), "0/6");
}

TEST_F(VillagerTest, CountNeverGoesBelowZero) {
  Human* v = AddVillager();
  Human::count = 0;  // as a return to the menu leaves it
  // The villager leaving would take the count from 0 to -1, so the decrease has to stop at 0.
  Remove(v->gameObject());
  Step();
  EXPECT_EQ(Human::count.Get(), 0);
  EXPECT_EQ(p.peopleText->text(), "0");
  EXPECT_EQ(p.berryText->text(), "0/0");
}

TEST_F(VillagerTest, ADeathTakesEffectOnlyAtTheEndOfTheFrame) {
  AddVillager();
  Ref<Human> victim = AddVillager();
  auto* killer = app.CreateObject("Killer")->AddComponent<Killer>();
  killer->target = victim;
  Step();
  EXPECT_TRUE(killer->seenInUpdate);
  EXPECT_TRUE(killer->seenLate);
  EXPECT_EQ(killer->countInUpdate, 2);
  EXPECT_EQ(killer->countLate, 2);
  EXPECT_FALSE(victim);
  EXPECT_EQ(Human::count.Get(), 1);
  EXPECT_EQ(p.peopleText->text(), "1");
}

TEST_F(VillagerTest, HealthHasNoCapAndZeroDamageStillKillsTheDead) {
  Ref<Human> v = AddVillager();
  Step();
  v->ChangeHealth(3);
  EXPECT_EQ(v->health, 13);
  EXPECT_FALSE(v->IsDying());
  v->health = 0;
  // What decides is the health after the change, not the size of the damage: 0 - 0 is still 0, and
  // that kills.
  v->ChangeHealth(0);
  EXPECT_TRUE(v->IsDying());
  Step();
  EXPECT_FALSE(v);
}

TEST_F(VillagerTest, HealthBarMirrorsHealth) {
  Human* v = AddVillager();
  auto* bar = app.CreateObject("Bar")->AddComponent<Slider>();
  bar->SetMaxValue(20.f);
  v->healthSlider = bar;
  v->health = 12;
  Step();
  // The first step copies health to the bar, and ChangeHealth then updates it without waiting for
  // a step: 12 - 4 = 8.
  EXPECT_EQ(bar->value(), 12.f);
  v->ChangeHealth(-4);
  EXPECT_EQ(bar->value(), 8.f);
}

TEST_F(VillagerTest, WorkingWhileInACombinationOrABattle) {
  Human* v = AddVillager();
  auto* anim = v->gameObject()->AddComponent<Animator>();
  v->anim = anim;
  v->SetInCombination(true);
  v->SetInBattle(true);
  v->SetInCombination(false);
  EXPECT_TRUE(anim->GetBool("isWorking"));
  v->SetInBattle(false);
  EXPECT_FALSE(anim->GetBool("isWorking"));
}

TEST_F(VillagerTest, TheLastVillagerFallingInBattleEndsTheGame) {
  Ref<Human> last = AddVillager();
  Step();
  publisher->ClearCalls();
  // 10 - 10 = 0 kills, but the count is still 1 at that moment. The panel appears during the step,
  // when the removal brings the count to 0.
  last->ChangeHealth(-10);  // a battle's strike
  // Still counted at its death, so the death itself shows nothing.
  EXPECT_FALSE(p.gameOverPanel->activeSelf());
  Step();
  EXPECT_EQ(Human::count.Get(), 0);
  EXPECT_EQ(p.peopleText->text(), "0");
  EXPECT_TRUE(p.gameOverPanel->activeSelf());
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(VillagerTest, ADeathWithNobodyCountedShowsTheGameOverAtOnce) {
  Human* v = AddVillager();
  Step();
  Human::count = 0;
  publisher->ClearCalls();
  v->Die();
  EXPECT_TRUE(p.gameOverPanel->activeSelf());
  Step();
  // The panel came up at the death, and the removal in this step finds the count at 0 again, yet
  // the interstitial must be shown once, not twice.
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
}

TEST_F(VillagerTest, RemovalOtherThanDeathLeavesTheGameRunning) {
  Human* v = AddVillager();
  Step();
  // The count reaches 0 here as well, but without a death, so the count alone must not end the
  // game.
  Remove(v->gameObject());  // sold, say
  Step();
  EXPECT_EQ(Human::count.Get(), 0);
  EXPECT_FALSE(p.gameOverPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.f);
}

}  // namespace
}  // namespace cb::testing

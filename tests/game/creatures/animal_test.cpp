/*
 * Puts a single animal through wandering, being held, landing, losing health and dying. Traits are
 * written to the shared template before cloning or to the clone afterwards; the tests then step
 * whole frames and compare positions, timers and flags. At 0.125 s a frame and 2 units per second,
 * a walking animal covers 0.25 units per frame, and the frame counts rest on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "creatures_fixture.h"
#include "platform/render/animator.h"
#include "platform/ui/slider.h"

namespace cb::testing {
namespace {

class AnimalTest : public CreaturesTest {
 protected:
  glm::vec3 Flat(const Animal* a) const {
    const glm::vec3 p = a->transform().Position();
    return {p.x, 0.f, p.z};
  }
};

// The frames add up to 1 + 22 + 1 = 24, which is 3 s, and at 0.25 units each that makes 6 units.
// The 24th step still follows the first heading, although the timer is back at 0 after it.
TEST_F(AnimalTest, AFreeAnimalCoversSixUnitsInAStraightLineBeforeItTurns) {
  Animal* a = SpawnAnimal({0, 0, 0});
  Frame();  // start draws the first heading; the same frame walks along it
  const glm::vec3 heading = a->moveDirection;
  EXPECT_NEAR(glm::length(heading), 1.f, 1e-5f);
  EXPECT_EQ(heading.y, 0.f);
  Frames(22);
  EXPECT_EQ(a->moveDirection, heading);
  Frame();  // 3 s of wandering: a new heading
  const glm::vec3 walked = Flat(a);
  EXPECT_NEAR(glm::length(walked), 6.f, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(walked), heading), 1.f, 1e-5f);
  EXPECT_EQ(a->directionChangeTimer, 0.f);
  EXPECT_TRUE(a->gameObject()->GetComponent<Animator>()->GetBool("Walk"));
}

TEST_F(AnimalTest, WanderingFollowsScaledTimeNotTheGameSpeed) {
  Animal* a = SpawnAnimal({0, 0, 0});
  Frame();
  GameManager::gameSpeed = 0.f;  // the speed control's stop
  glm::vec3 before = Flat(a);
  Frame();
  EXPECT_NEAR(glm::length(Flat(a) - before), a->moveSpeed * kDt, 1e-5f);

  Time::timeScale = 0.f;  // the hunger screen
  before = Flat(a);
  const float timer = a->directionChangeTimer;
  // Forty frames would be 5 s, longer than the 3 s between headings, so a timer that ignored the
  // time scale would show.
  Frames(40);
  EXPECT_EQ(Flat(a), before);
  EXPECT_EQ(a->directionChangeTimer, timer);
}

// Each way of being held keeps the animal in place, reports "Walk" false and keeps its heading timer;
// once released it walks on with the same heading.
TEST_F(AnimalTest, CarriedFarmedOrFightingAnimalsStandStill) {
  const std::vector<std::string> holds = {"carried", "farmed", "fighting"};
  for (const std::string& hold : holds) {
    SCOPED_TRACE(hold);
    Animal* a = SpawnAnimal({0, 0, 0});
    // Three frames leave the heading timer partway to its limit, so a reset during the hold would
    // be noticed as well as further counting.
    Frames(3);
    const glm::vec3 heading = a->moveDirection;
    const float timer = a->directionChangeTimer;
    // Switches one hold at a time, because IsFree has to turn false for any one of the three by
    // itself.
    auto set = [&](bool on) {
      if (hold == "carried") a->draggable->isDragging = on;
      if (hold == "farmed") a->isInFarm = on;
      if (hold == "fighting") a->SetIsWorking(on);
    };
    set(true);
    EXPECT_FALSE(a->IsFree());
    const glm::vec3 at = Flat(a);
    Frames(40);  // longer than the heading interval
    EXPECT_EQ(Flat(a), at);
    EXPECT_EQ(a->directionChangeTimer, timer);
    EXPECT_EQ(a->moveDirection, heading);
    EXPECT_FALSE(a->gameObject()->GetComponent<Animator>()->GetBool("Walk"));
    set(false);
    Frame();
    EXPECT_NE(Flat(a), at);
    EXPECT_EQ(a->moveDirection, heading);
    EXPECT_TRUE(a->gameObject()->GetComponent<Animator>()->GetBool("Walk"));
    // The next hold spawns its animal at the same origin, so this one and its collider have to go
    // first.
    Remove(a->gameObject());
    Frame();
  }
}

TEST_F(AnimalTest, AnAnimalFarmHoldsTheAnimalsInsideIt) {
  GameObject* farm = app.CreateObject("Farm");
  farm->tag = Animal::kFarmTag;
  auto* area = farm->AddComponent<BoxCollider>();
  area->isTrigger = true;
  area->size = {4.f, 2.f, 4.f};
  Animal* a = SpawnAnimal({0, 0, 0});
  Frame();
  EXPECT_TRUE(a->isInFarm);
  const glm::vec3 at = Flat(a);
  Frames(10);
  EXPECT_EQ(Flat(a), at);

  // Switching the trigger off counts as an exit: isInFarm is cleared within the next frame, and a
  // frame later the animal has moved.
  area->SetEnabled(false);  // leaving the volume
  Frame();
  EXPECT_FALSE(a->isInFarm);
  Frame();
  EXPECT_NE(Flat(a), at);
}

TEST_F(AnimalTest, AnAnimalLandingOnTheFloorStandsOnItAndStops) {
  // The fixture switches gravity off, so a fall needs its own. The floor box is 1 high and centred
  // at -0.5, which puts its top at 0.
  Physics::SetGravity({0.f, -9.81f, 0.f});
  GameObject* floor = app.CreateObject("Ground");
  floor->tag = Animal::kFloorTag;
  floor->transform().SetPosition({0.f, -0.5f, 0.f});
  floor->AddComponent<BoxCollider>()->size = {40.f, 1.f, 40.f};
  animalTemplate->GetComponent<Animal>()->standHeight = 0.25f;
  Animal* a = SpawnAnimal({0, 0, 0});
  Frame();  // start puts it on its feet
  EXPECT_FLOAT_EQ(a->transform().Position().y, 0.25f);
  a->transform().SetPosition({0.f, 2.f, 0.f});
  // Twelve frames are 1.5 s, while falling from 2 to 0.25 takes about 0.6 s. One frame of gravity
  // adds about 1.23 to the speed, so a speed under 0.2 means the fall has stopped.
  Frames(12);
  EXPECT_FLOAT_EQ(a->transform().Position().y, 0.25f);
  EXPECT_LT(std::abs(a->gameObject()->GetComponent<Rigidbody>()->velocity().y), 0.2f);
}

TEST_F(AnimalTest, IgnoringCollisionsMakesATriggerThatDoesNotFall) {
  animalTemplate->GetComponent<Animal>()->ignoreCollisions = true;
  Animal* a = SpawnAnimal({0, 0, 0});
  // Checked before any frame has run, so the clone has to take on these settings while it is being
  // created.
  EXPECT_TRUE(a->gameObject()->GetComponent<Collider>()->isTrigger);
  EXPECT_TRUE(a->gameObject()->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(a->gameObject()->GetComponent<Rigidbody>()->useGravity);
}

TEST_F(AnimalTest, HealthBarShowsHealthAgainstMaxHealth) {
  GameObject* bar = app.CreateTemplate(Animal::kHealthBarName, animalTemplate);
  bar->AddComponent<Slider>();
  Animal* a = SpawnAnimal({0, 0, 0}, 8);
  Frame();
  ASSERT_TRUE(a->healthSlider);
  EXPECT_NE(a->healthSlider->gameObject(), bar) << "the clone's own bar";
  EXPECT_EQ(a->healthSlider->maxValue(), 8.f);
  EXPECT_EQ(a->healthSlider->value(), 8.f);
  a->ChangeHealth(-3);
  EXPECT_EQ(a->health, 5);
  EXPECT_EQ(a->healthSlider->value(), 5.f);
}

TEST_F(AnimalTest, DeathLeavesItsSpawnsAtItsPlaceEachBouncedOnce) {
  Animal& kind = *animalTemplate->GetComponent<Animal>();
  kind.deathSpawnAmount = 3;
  kind.deathSpawnObjects = {meatTemplate, hideTemplate};
  Animal* a = SpawnAnimal({2, 0, 1}, 4);
  Ref<Animal> ref(a);
  Frame();
  const glm::vec3 at = a->transform().Position();
  a->ChangeHealth(-4);  // exactly 0 kills
  EXPECT_TRUE(a->IsDead());
  std::vector<Element*> spoils;
  // The spoils exist as soon as ChangeHealth returns, before the body is removed. Three are made
  // from a list of two kinds, so both kinds are counted together and the mix is left open.
  for (Element* e : app.FindObjectsOfType<Element>())
    if (e->elementIndex == kMeat || e->elementIndex == kHide) spoils.push_back(e);
  ASSERT_EQ(spoils.size(), 3u);
  for (Element* e : spoils) {
    EXPECT_EQ(e->transform().Position(), at);
    EXPECT_GT(e->rb->velocity().y, 0.f) << "bounced";
  }
  a->ChangeHealth(-1);  // a hit before the removal takes effect leaves nothing more
  EXPECT_EQ(OnBoard(kMeat) + OnBoard(kHide), 3);
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(AnimalTest, WithoutSpawnsADeadAnimalJustDisappears) {
  // Either missing half is enough to leave nothing behind: amount 0 with meat listed, or amount 2
  // with an empty list.
  for (int amount : {0, 2}) {
    Animal& kind = *animalTemplate->GetComponent<Animal>();
    kind.deathSpawnAmount = amount;
    kind.deathSpawnObjects = amount == 0 ? std::vector<Ref<GameObject>>{meatTemplate} : std::vector<Ref<GameObject>>{};
    Ref<Animal> a(SpawnAnimal({0, 0, 0}, 1));
    a->ChangeHealth(-5);
    Frame();
    EXPECT_FALSE(a);
    EXPECT_EQ(OnBoard(kMeat), 0);
  }
}

}  // namespace
}  // namespace cb::testing

/*
 * Prepares the scene in two stages: the constructor adds the physics service and composes the
 * templates, then SetUp loads the scene, creates the manager and runs a frame. Tests clone
 * creatures with the spawn helpers, advance time with Frame, and read battles, bars and animator
 * flags through the remaining helpers.
 */
#pragma once
// The settlement scene with physics (no gravity, so creatures stay where they are put), a battle
// manager, and templates of a villager, an animal and two spoils, all with colliders so the
// battle search finds them. Frames are 0.125 s, exact in binary, so strike frames count exactly.
#include <memory>
#include <vector>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/board/element_picked_up.h"
#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/crafting/progress_bar_template.h"
#include "game/settlement_scene.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"

namespace cb::testing {

class CreaturesTest : public SettlementTest {
 protected:
  static constexpr float kDt = 0.125f;
  static constexpr int kMeat = 10;
  static constexpr int kHide = 12;

  CreaturesTest() {
    app.AddService(std::make_unique<PhysicsWorld>());
    Physics::SetGravity({0.f, 0.f, 0.f});
    // A fixed seed makes headings and battle draws repeat from run to run.
    Random::Seed(11);
    villagerTemplate = Body(app.CreateTemplate("Villager"), 0);
    villagerTemplate->AddComponent<Animator>();
    villagerTemplate->AddComponent<Human>();
    meatTemplate = Body(app.CreateTemplate("Meat"), kMeat);
    hideTemplate = Body(app.CreateTemplate("Hide"), kHide);
    animalTemplate = Body(app.CreateTemplate("Boar"), 13);
    animalTemplate->AddComponent<Animator>();
    animalTemplate->AddComponent<DraggableObject>();
    animalTemplate->AddComponent<Animal>()->deathSpawnObjects = {meatTemplate};
  }

  void SetUp() override {
    Load();
    battles = app.CreateObject("Battle Manager")->AddComponent<BattleManager>();
    Frame();
  }

  // Adds what the battle search needs to find a creature, and returns the template so that the
  // constructor can build and store it in one line.
  static GameObject* Body(GameObject* t, int kind) {
    t->AddComponent<SphereCollider>()->radius = 0.25f;
    t->AddComponent<Rigidbody>();
    t->AddComponent<Element>()->elementIndex = kind;
    return t;
  }

  // Health is written to the template before cloning, so it also stays there; the default of 10
  // resets it on the next call. The returned pointer is not cleared when the villager is removed,
  // so tests that outlive it hold a Ref.
  Human* SpawnVillager(glm::vec3 at, int health = 10) {
    villagerTemplate->GetComponent<Human>()->health = health;
    return app.Clone(*villagerTemplate, at, glm::quat(1, 0, 0, 0))->GetComponent<Human>();
  }
  Animal* SpawnAnimal(glm::vec3 at, int maxHealth = 10) {
    animalTemplate->GetComponent<Animal>()->maxHealth = maxHealth;
    return app.Clone(*animalTemplate, at, glm::quat(1, 0, 0, 0))->GetComponent<Animal>();
  }

  void Frame() { app.Frame(kDt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void PickUp(Component* participant) { OnElementPickedUp.Raise(participant->gameObject()->GetComponent<Element>()); }

  // An index without a battle throws instead of reading past the end. The reference is good only
  // while that battle stays in the list.
  BattleProcess& Battle(size_t i = 0) { return *battles->activeBattles.at(i); }
  // Call WithBars before the battle starts, or there is no bar to read.
  float Bar(size_t i = 0) { return Battle(i).slider->value(); }
  // Gives the manager a bar template and parent, as the game scene does.
  void WithBars() {
    battles->sliderTemplate = CreateProgressBarTemplate(app, "Battle Bar");
    battles->sliderParent = app.CreateObject("Battle Sliders");
  }
  int OnBoard(int kind) {
    int n = 0;
    // Elements already marked for removal are still found, so they are left out of the count here.
    for (Element* e : app.FindObjectsOfType<Element>()) n += e->elementIndex == kind && !e->gameObject()->IsRemoving();
    return n;
  }
  static bool Working(Component* c) { return c->gameObject()->GetComponent<Animator>()->GetBool("isWorking"); }

  GameObject* villagerTemplate = nullptr;
  GameObject* animalTemplate = nullptr;
  GameObject* meatTemplate = nullptr;
  GameObject* hideTemplate = nullptr;
  BattleManager* battles = nullptr;
};

}  // namespace cb::testing

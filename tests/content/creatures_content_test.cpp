// The shipped creatures: animal templates with their authored settings and spoils, health bars that
// every clone finds, and the game scene's battle manager and animal farm.
#include <gtest/gtest.h>

#include "installed_game_fixture.h"
#include "content/content_service.h"
#include "game/board/drag_hooks.h"
#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/creatures/human.h"
#include "platform/core/app.h"
#include "platform/render/animator.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

// Loads the real scene and compares live objects with the content data. Templates come from the
// recipe book by element index, and clones of them are put into the running scene. The first test
// reads templates alone, the second runs a frame after cloning before it looks at the bars, and
// the third checks the battle manager, its drag hook and the farm.
class CreaturesContentTest : public InstalledGameFixture {
 protected:
  CreaturesContentTest() : InstalledGameFixture(3) {}
  // The load is here and not in the constructor because a failed ASSERT_TRUE returns from the
  // function, which gtest does not support in constructors.
  void SetUp() override {
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    app.Frame(1 / 60.f);
  }
  const RecipeBook& Book() const { return *ContentService::Current()->recipeBook(); }
  GameObject* CloneKind(int kind) {
    return app.Clone(*Book().Template(kind), {-10.f, 0.5f, -10.f}, glm::quat(1, 0, 0, 0));
  }
};

TEST_F(CreaturesContentTest, AnimalsCarryTheirAuthoredSettingsAndSpoils) {
  const GameContent& content = ContentService::Current()->content();
  int animals = 0;
  for (const ElementDefinition& d : content.elements) {
    const Animal* animal = Book().Template(d.elementIndex)->GetComponent<Animal>();
    // Checks both directions, and stops the test on a mismatch so that d.animal is known to be
    // filled once the line below has skipped the other elements.
    ASSERT_EQ(animal != nullptr, d.animal.has_value()) << d.name;
    if (!animal) continue;
    ++animals;
    SCOPED_TRACE(d.name);
    EXPECT_EQ(animal->maxHealth, d.animal->maxHealth);
    EXPECT_EQ(animal->deathSpawnAmount, d.animal->deathSpawnAmount);
    EXPECT_EQ(animal->moveSpeed, d.animal->moveSpeed);
    EXPECT_EQ(animal->directionChangeInterval, d.animal->directionChangeInterval);
    ASSERT_EQ(animal->deathSpawnObjects.size(), d.animal->deathSpawnObjects.size());
    // Compares addresses: each spoil must be the book's own template, not an equal copy. The size
    // check above keeps the index valid in both lists.
    for (size_t i = 0; i < animal->deathSpawnObjects.size(); ++i)
      EXPECT_EQ(animal->deathSpawnObjects[i].Get(), Book().Template(d.animal->deathSpawnObjects[i]));
  }
  // Keeps the loop from passing without having met an animal.
  EXPECT_EQ(animals, 3);  // rabbit, boar, wolf
}

TEST_F(CreaturesContentTest, EveryCloneShowsItsOwnHealthOnItsBar) {
  Animal* boar = CloneKind(13)->GetComponent<Animal>();
  Human* villager = CloneKind(0)->GetComponent<Human>();
  app.Frame(1 / 60.f);
  ASSERT_TRUE(boar->healthSlider);
  ASSERT_TRUE(villager->healthSlider);
  // Searching upwards from the slider proves the reference was moved to the clone's own bar; one
  // still pointing at the template's bar would find another Animal.
  EXPECT_EQ(boar->healthSlider->gameObject()->GetComponentInParent<Animal>(), boar);
  EXPECT_EQ(villager->healthSlider->gameObject()->GetComponentInParent<Human>(), villager);
  EXPECT_EQ(boar->healthSlider->maxValue(), 8.f);
  EXPECT_EQ(boar->healthSlider->value(), 8.f);
  // No frame runs before the next check, so the bar has to follow within the call: 10 - 4 leaves
  // 6.
  villager->ChangeHealth(-4);
  EXPECT_EQ(villager->healthSlider->value(), 6.f);
  EXPECT_TRUE(villager->anim) << "the working look goes through Human";
}

TEST_F(CreaturesContentTest, TheGameSceneHasABattleManagerWithTheAuthoredNumbersAndAFarm) {
  const BattleSettings& authored = ContentService::Current()->content().battle;
  BattleManager* battles = BattleManager::Instance.Get();
  ASSERT_NE(battles, nullptr);
  EXPECT_EQ(battles->battleRadius, authored.battleRadius);
  EXPECT_EQ(battles->attackInterval, authored.attackInterval);
  EXPECT_EQ(battles->chanceAnimalAttacks, authored.chanceAnimalAttacks);
  EXPECT_EQ(battles->damageToHuman, authored.damageToHuman);
  EXPECT_EQ(battles->damageFromOneHuman, authored.damageFromOneHuman);
  EXPECT_TRUE(battles->sliderTemplate);
  EXPECT_TRUE(battles->sliderParent);
  EXPECT_TRUE(DragHooks::tryStartBattle.Get());
  GameObject* farm = app.FindWithTag(Animal::kFarmTag);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->name, "Animal Farm");

  // A rabbit set down in the farm stays there.
  Animal* rabbit = app.Clone(*Book().Template(9), farm->transform().Position() + glm::vec3(0, 0.3f, 0),
                             glm::quat(1, 0, 0, 0))->GetComponent<Animal>();
  // Ten frames are about a sixth of a second of play.
  for (int i = 0; i < 10; ++i) app.Frame(1 / 60.f);
  EXPECT_TRUE(rabbit->isInFarm);
}

}  // namespace
}  // namespace cb

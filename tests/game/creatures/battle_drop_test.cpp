// Battles through the player's own pointer: the drop hook and the pick-up event.
#include "../board/drag_fixture.h"

#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/creatures/human.h"
#include "platform/render/animator.h"

namespace cb {
namespace {

// Adds a manager, one villager and one wolf to the drag scene. The two are placed 5 units apart,
// so that a battle comes from a drop and not from where they begin.
class BattleDropTest : public DragFixture {
 protected:
  void SetUp() override {
    DragFixture::SetUp();
    battles = app.CreateObject("Battle Manager")->AddComponent<BattleManager>();
    GameObject* villagerKind = ElementTemplate("Villager", 0, 0, true, false);
    villagerKind->AddComponent<Animator>();
    villagerKind->AddComponent<Human>();
    GameObject* wolfKind = ElementTemplate("Wolf", 14, 4, false, false);
    wolfKind->AddComponent<Animator>();
    wolfKind->AddComponent<Animal>()->standHeight = 0.5f;  // a unit box resting on the floor
    villager = app.Clone(*villagerKind, {-3.f, 0.5f, 0.f}, glm::quat(1, 0, 0, 0))->GetComponent<Human>();
    wolf = app.Clone(*wolfKind, {2.f, 0.5f, 0.f}, glm::quat(1, 0, 0, 0))->GetComponent<Animal>();
    Frame();
  }

  BattleManager* battles = nullptr;
  Human* villager = nullptr;
  Animal* wolf = nullptr;
};

TEST_F(BattleDropTest, DroppingAVillagerByAWolfStartsAFightAndPickingTheWolfUpEndsIt) {
  PressOn(villager->gameObject());
  DragTo({0.f, 0.f, 0.f});
  EXPECT_TRUE(battles->activeBattles.empty()) << "no fight while carried";
  Release();
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  EXPECT_TRUE(villager->isInBattle);
  EXPECT_TRUE(wolf->isFighting);
  // Measured after the drop, so that the steps the wolf took while the villager was being carried
  // do not count.
  const glm::vec3 at = wolf->transform().Position();
  Frames(10);
  EXPECT_LT(glm::distance(wolf->transform().Position(), at), 0.01f) << "a fighting wolf stands (a walk would be 2.5)";

  // Pressing on the wolf is enough to end the battle; no drag has happened yet when the checks
  // below run.
  PressOn(wolf->gameObject());
  EXPECT_TRUE(battles->activeBattles.empty());
  EXPECT_FALSE(villager->isInBattle);
  EXPECT_FALSE(wolf->isFighting);
  // This spot is about 1.8 from the villager, who was left near the origin, so the release starts
  // a new battle.
  DragTo({1.5f, 0.f, 1.f});
  Release();
  ASSERT_EQ(battles->activeBattles.size(), 1u) << "dropped back by the villager";
  EXPECT_TRUE(wolf->isFighting);
}

TEST_F(BattleDropTest, DroppingABerryBetweenThemStartsAFightToo) {
  // Moves the villager to 1.7 units from where the berry will land, with the wolf on the other
  // side. The berry takes no part itself: the battle is searched for around the drop, whatever was
  // dropped, and holds one villager and one animal.
  villager->transform().SetPosition({-1.5f, 0.5f, 0.f});
  GameObject* berry = Spawn(kBerry, {-4.f, 0.f, 3.f});
  Frame();
  PressOn(berry);
  DragTo({0.2f, 0.f, 0.f});
  Release();
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  EXPECT_EQ(battles->activeBattles[0]->humans.size(), 1u);
  EXPECT_EQ(battles->activeBattles[0]->animals.size(), 1u);
}

}  // namespace
}  // namespace cb

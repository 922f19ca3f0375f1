// Play goes on as before around pieces that have settled into a pile: drops onto the pile match,
// a battle beside it starts, and the volcano takes what falls into it.
#include "drag_fixture.h"

#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/creatures/human.h"
#include "platform/render/animator.h"

namespace cb {
namespace {

class SettledPile : public DragFixture {
 protected:
  // Reads the physics world's own view of the body, so the piece must have a Rigidbody; a null
  // component would be dereferenced here.
  bool Settled(GameObject* o) {
    return app.Service<PhysicsWorld>()->IsSettled(*o->GetComponent<Rigidbody>());
  }
  // A stone with a pebble on it and a rock beside them, all settled.
  std::vector<GameObject*> Pile(glm::vec3 at) {
    // The order is relied on by the tests: pile[0] is the stone, pile[1] the pebble one unit above
    // it, and pile[2] the rock one unit along x.
    std::vector<GameObject*> pile = {Spawn(kStone, at), Spawn(kPebble, at + glm::vec3(0.f, 1.f, 0.f)),
                                     Spawn(kRock, at + glm::vec3(1.f, 0.f, 0.f))};
    // The frames only give the pieces time to come to rest. Nothing is checked here, so a test
    // that depends on rest asserts Settled itself.
    Frames(150);
    return pile;
  }
};

TEST_F(SettledPile, ADropOntoTheSettledPileStartsItsRecipe) {
  std::vector<GameObject*> pile = Pile({0.f, 0.f, 0.f});
  // Without this check a pile still in motion could let the test pass without a drop onto resting
  // pieces ever being tried.
  for (GameObject* piece : pile) ASSERT_TRUE(Settled(piece)) << piece->name;
  GameObject* wood = Spawn(kWood, {-4.f, 0.f, 3.f});
  Frame();
  PressOn(wood);
  DragTo({0.f, 0.f, 0.f});
  Release();
  ASSERT_EQ(ElementCombiner::Instance->activeCombinations.size(), 1u) << "wood meets the stone under the pebble";
  // Taken before the recipe runs, because the raw pointer in pile[0] must not be used once the
  // stone is removed; the Ref then tests false.
  Ref<GameObject> stone(pile[0]);
  Seconds(1.5f);
  EXPECT_FALSE(stone) << "the recipe ran and used the settled stone";
  EXPECT_TRUE(ElementCombiner::Instance->activeCombinations.empty());
}

TEST_F(SettledPile, ABattleBesideTheSettledPileStarts) {
  auto* battles = app.CreateObject("Battle Manager")->AddComponent<BattleManager>();
  GameObject* villagerKind = ElementTemplate("Villager", 0, 0, true, false);
  villagerKind->AddComponent<Animator>();
  villagerKind->AddComponent<Human>();
  GameObject* wolfKind = ElementTemplate("Wolf", 14, 4, false, false);
  wolfKind->AddComponent<Animator>();
  wolfKind->AddComponent<Animal>()->standHeight = 0.5f;
  std::vector<GameObject*> pile = Pile({2.f, 0.f, 0.f});
  auto* wolf = app.Clone(*wolfKind, {0.5f, 0.5f, 0.f}, glm::quat(1, 0, 0, 0))->GetComponent<Animal>();
  auto* villager = app.Clone(*villagerKind, {-4.f, 0.5f, 3.f}, glm::quat(1, 0, 0, 0))->GetComponent<Human>();
  Frames(5);  // the wolf wanders against the pile
  PressOn(villager->gameObject());
  // The wolf has moved during the five frames, so the target is worked out from where it is now:
  // one unit less in x, the same z, and y brought to 0. From (0.5, 0.5, 0) that would be (-0.5, 0,
  // 0).
  DragTo(wolf->transform().Position() - glm::vec3(1.f, wolf->transform().Position().y, 0.f));
  Release();
  ASSERT_EQ(battles->activeBattles.size(), 1u);
  EXPECT_TRUE(villager->isInBattle);
  EXPECT_TRUE(wolf->isFighting);
}

TEST_F(SettledPile, TheVolcanoTakesAPieceFallingIntoItAndOneMovedIntoIt) {
  std::vector<GameObject*> pile = Pile({-3.f, 0.f, -3.f});
  Ref<GameObject> falling(Spawn(kBerry, kVolcanoGround + glm::vec3(0.f, 3.f, 0.f)));
  Ref<GameObject> settled(pile[1]);
  ASSERT_TRUE(Settled(pile[1]));
  // Setting the position directly puts a resting piece into the crater without a fall, a different
  // way in from that of the berry dropped from three units up.
  pile[1]->transform().SetPosition(kVolcanoGround + glm::vec3(0.5f, 0.5f, 0.f));
  Frames(120);
  EXPECT_FALSE(falling) << "sold";
  EXPECT_FALSE(settled) << "a settled piece put into the crater is sold too";
}

TEST_F(SettledPile, AWanderingAnimalWalksAlongTheSettledPileWithoutWakingOrShovingIt) {
  GameObject* wolfKind = ElementTemplate("Wolf", 14, 4, false, false);
  wolfKind->AddComponent<Animator>();
  auto* kind = wolfKind->AddComponent<Animal>();
  kind->standHeight = 0.5f;
  kind->directionChangeInterval = 100.f;  // one heading for the whole walk
  std::vector<GameObject*> pile = Pile({2.f, 0.f, 0.f});
  std::vector<glm::vec3> where;
  for (GameObject* piece : pile) {
    ASSERT_TRUE(Settled(piece)) << piece->name;
    where.push_back(piece->transform().Position());
  }
  auto* wolf = app.Clone(*wolfKind, {-1.5f, 0.5f, 0.3f}, glm::quat(1, 0, 0, 0))->GetComponent<Animal>();
  Frame();
  wolf->moveDirection = glm::normalize(glm::vec3(1.f, 0.f, 0.35f));  // at the stone's side, at a slant
  float deepest = 0.f;
  for (int frame = 0; frame < 180; ++frame) {
    Frame();
    // How far the wolf's box reaches into the stone's (both a unit wide).
    const glm::vec3 d = glm::abs(wolf->transform().Position() - where[0]);
    // The overlap on each axis is 1 minus the distance between centres, and the smaller one is the
    // depth. Distances of 0.97 and 0.2 give 0.03 and 0.8, so 0.03. Boxes that are apart give a
    // negative value, which the starting 0 outweighs.
    deepest = std::max(deepest, std::min(1.f - d.x, 1.f - d.z));
  }
  for (size_t i = 0; i < pile.size(); ++i) {
    EXPECT_TRUE(Settled(pile[i])) << pile[i]->name << " stayed at rest";
    // Rest alone would not show a piece that was pushed and then settled again, so its position is
    // compared with the one noted before the wolf existed.
    EXPECT_NEAR(glm::distance(pile[i]->transform().Position(), where[i]), 0.f, 1e-3f) << pile[i]->name;
  }
  EXPECT_LT(deepest, 0.06f) << "it never walked into the stone by more than a step";
  EXPECT_GT(wolf->transform().Position().x, where[0].x + 1.f) << "it went on past the stone along its side";
}

}  // namespace
}  // namespace cb

// Drops land where they look: over a piece's top (a tree's crown) the drop is aimed at that piece
// when the carried one would combine with it or fight it, and only such a piece is outlined.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "platform/physics/collider.h"

namespace cb {
namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kBlack{0.f, 0.f, 0.f, 1.f};

class DropAimTest : public DragFixture {
 protected:
  // A piece of that kind standing at the origin, 5 units tall: its top hides the ground behind it.
  GameObject* Tall(int kind, const std::string& name) {
    GameObject* t = ElementTemplate(name, kind, 1, false, true);
    auto* box = t->GetComponent<BoxCollider>();
    box->size = {1.f, 5.f, 1.f};
    box->center = {0.f, 2.f, 0.f};
    GameObject* piece = app.Clone(*t, {0.f, 0.5f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    // Kinematic, so gravity and contacts cannot move it: the tests compare with its position many
    // frames later.
    piece->GetComponent<Rigidbody>()->isKinematic = true;
    return piece;
  }
  // A point 4 units above the origin, inside the upper part of a Tall piece's box.
  static constexpr glm::vec3 kCrown{0.f, 4.f, 0.f};

  // Press on the piece, then move the held pointer to the screen point of a world point.
  void CarryOver(GameObject* piece, glm::vec3 world) {
    PressOn(piece);
    // The start is read once, before the loop, so the four moves are equal quarters of one
    // straight line and the last one ends exactly on the target. A frame runs after each, so the
    // drag sees the pointer travel instead of jump. The pointer stays pressed: the caller ends the
    // drag with Release().
    const glm::vec2 from = input->state().pointer, to = ScreenOf(world);
    for (int i = 1; i <= 4; ++i) {
      input->QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 4.f));
      Frame();
    }
  }
  // Distance over the ground only, in x and z, so a difference in height between two points does
  // not count.
  static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(DropAimTest, ADropOverATallPiecesTopStartsItsRecipe) {
  GameObject* stone = Tall(kStone, "Tall Stone");
  GameObject* wood = Spawn(kWood, {-6.f, 0.f, -3.f});
  Frames(3);
  // This guards the test itself: if the ground under the pointer were close to the stone, an
  // unaimed drop could start the recipe too and prove nothing about the aim.
  ASSERT_GT(Flat(GroundUnder(ScreenOf(kCrown)), stone->transform().Position()), 4.f)
      << "the pointer's ground point lies far behind the piece, out of the drop's reach";

  CarryOver(wood, kCrown);
  EXPECT_EQ(Outline(stone), kWhite) << "the piece the drop would combine with is outlined";
  EXPECT_FALSE(LabelShown(stone)) << "one label at a time: the carried piece's";
  EXPECT_TRUE(LabelShown(wood));
  Release();

  ASSERT_EQ(combiner().activeCombinations.size(), 1u) << "the drop started the recipe the outline promised";
  EXPECT_TRUE(stone->GetComponent<Element>()->isBeingCombined);
  EXPECT_TRUE(wood->GetComponent<Element>()->isBeingCombined);
  EXPECT_LT(Flat(wood->transform().Position(), stone->transform().Position()), 1.5f) << "it lands beside the piece";
  EXPECT_LT(wood->transform().Position().z, stone->transform().Position().z) << "on the side facing the camera";
  EXPECT_EQ(Outline(stone), kBlack) << "the aim's outline ends with the drop";
}

TEST_F(DropAimTest, APieceTheDropWouldNotReactWithIsNeitherOutlinedNorAimedAt) {
  GameObject* pebble = Tall(kPebble, "Tall Pebble");
  GameObject* wood = Spawn(kWood, {-6.f, 0.f, -3.f});
  Frames(3);
  // Taken before the carry as the landing point of an unaimed drop; the wood and the battle check
  // must both end up there.
  const glm::vec3 behind = GroundUnder(ScreenOf(kCrown));

  CarryOver(wood, kCrown);
  EXPECT_EQ(Outline(pebble), kBlack) << "nothing to combine with, nothing to fight";
  EXPECT_FALSE(LabelShown(pebble));
  Release();
  EXPECT_TRUE(combiner().activeCombinations.empty());
  EXPECT_LT(Flat(wood->transform().Position(), behind), 1e-3f) << "an ordinary drop on the ground under the pointer";
  ASSERT_EQ(battleChecks.size(), 1u);
  EXPECT_LT(Flat(battleChecks[0].first, behind), 1e-3f);
}

TEST_F(DropAimTest, ADropOnAPieceItWouldFightLooksForTheBattleAroundThatPiece) {
  GameObject* beast = Tall(kPebble, "Tall Beast");
  GameObject* berry = Spawn(kBerry, {-6.f, 0.f, -3.f});
  // Only the target is compared, so whatever is carried would fight the beast and nothing else.
  DragHooks::wouldFight = [beast](GameObject&, GameObject& target) { return &target == beast; };
  Frames(3);

  CarryOver(berry, kCrown);
  EXPECT_EQ(Outline(beast), kWhite);
  Release();
  ASSERT_EQ(battleChecks.size(), 1u);
  // Full distance, height included: the check is centred on the beast itself, not on the ground
  // seen behind its top.
  EXPECT_LT(glm::distance(battleChecks[0].first, beast->transform().Position()), 1e-3f);
  EXPECT_EQ(battleChecks[0].second, DraggableObject::kDropRadius);
}

TEST_F(DropAimTest, WhileCarryingTheHoverOutlineIsLeftToTheAim) {
  GameObject* pebble = Spawn(kPebble, {3.f, 0.f, 0.f});
  GameObject* stone = Spawn(kStone, {-3.f, 0.f, 0.f});
  GameObject* wood = Spawn(kWood, {0.f, 0.f, -4.f});
  Frames(3);
  PressOn(wood);
  // The pebble comes first and the stone last, so both outlines are read with the pointer resting
  // on the stone.
  for (GameObject* piece : {pebble, stone}) {
    input->QueuePointerMove(ScreenOf(piece->transform().Position() + glm::vec3(0.f, 0.5f, 0.f)));
    Frames(2);
  }
  EXPECT_EQ(Outline(stone), kWhite) << "the stone takes wood";
  EXPECT_EQ(Outline(pebble), kBlack) << "the pebble takes nothing: passing over it leaves it dark";
  Release();
}

}  // namespace
}  // namespace cb

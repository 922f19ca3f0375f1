// Drops onto pieces the world has not stepped since they moved (a piece put somewhere by game code
// in the same frame, the dropped piece itself) match as drops onto pieces at rest do: the same
// combination, with the same pieces.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/board/draggable_object.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

class DropOntoMoved : public DragFixture {
 protected:
  // A stone with a pebble on it and a rock beside them, settled.
  GameObject* SettledPile(glm::vec3 at) {
    GameObject* stone = Spawn(kStone, at);
    Spawn(kPebble, at + glm::vec3(0.f, 1.f, 0.f));
    Spawn(kRock, at + glm::vec3(1.f, 0.f, 0.f));
    Frames(150);
    return stone;
  }
  static std::vector<GameObject*> Used(const CombinationProcess& p) {
    std::vector<GameObject*> used;
    for (const Ref<Element>& e : p.ingredients)
      if (e) used.push_back(e->gameObject());
    std::sort(used.begin(), used.end());
    return used;
  }
  static std::vector<GameObject*> Sorted(std::vector<GameObject*> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

struct MovedCase {
  const char* what;
  int stoneMoves;   // the stone is put somewhere this many times before the drop
  int othersMoved;  // and so many other pieces with it (more than are ever tested one by one)
};

class DropRightAfterMoves : public DropOntoMoved, public ::testing::WithParamInterface<MovedCase> {};

// The drop as the game makes it, straight after the moves: the dropped piece put down, a ray under
// the pointer, then the match.
TEST_P(DropRightAfterMoves, UsesThePiecesWhereTheyAreNow) {
  const MovedCase& c = GetParam();
  GameObject* stone = SettledPile({-3.f, 0.f, 0.f});
  GameObject* wood = Spawn(kWood, {4.f, 0.f, 4.f});
  std::vector<GameObject*> others;
  for (int i = 0; i < c.othersMoved; ++i) others.push_back(Spawn(kPebble, {-6.f + 0.3f * static_cast<float>(i), 0.f, -5.f}));
  Frames(2);
  glm::vec3 spot = stone->transform().Position();
  for (int m = 1; m <= c.stoneMoves; ++m) {
    spot = glm::vec3(2.f * static_cast<float>(m), 0.5f, -2.f);
    stone->transform().SetPosition(spot);
  }
  for (size_t i = 0; i < others.size(); ++i)
    others[i]->transform().SetPosition({-6.f + 0.3f * static_cast<float>(i), 0.5f, 6.f});
  wood->transform().SetPosition(spot + glm::vec3(0.f, DraggableObject::kDropLift, 0.6f));
  RaycastHit under;
  ASSERT_TRUE(Physics::Raycast({spot + glm::vec3(0.f, 10.f, 0.f), {0.f, -1.f, 0.f}}, under));
  if (c.stoneMoves > 0) {
    EXPECT_EQ(under.collider->gameObject(), stone) << "the ray meets the stone where it is now";
  }
  combiner().TryStartCombination(spot, DraggableObject::kDropRadius);
  ASSERT_EQ(combiner().activeCombinations.size(), 1u);
  EXPECT_EQ(Used(*combiner().activeCombinations.front()), Sorted({wood, stone}));
}

INSTANTIATE_TEST_SUITE_P(Drops, DropRightAfterMoves,
                         ::testing::Values(MovedCase{"OntoTheSettledPile", 0, 0},
                                           MovedCase{"OntoAStoneMovedSinceTheLastStep", 1, 0},
                                           MovedCase{"OntoAStoneMovedTwice", 2, 0},
                                           MovedCase{"OntoAStoneMovedWithManyOtherPieces", 1, 40}),
                         [](const ::testing::TestParamInfo<MovedCase>& info) { return std::string(info.param.what); });

// The same through the pointer, the stone moved by game code while the wood is carried over it.
TEST_F(DropOntoMoved, ADragOntoAStoneMovedWhileCarryingStartsItsRecipe) {
  GameObject* stone = SettledPile({-3.f, 0.f, 0.f});
  GameObject* wood = Spawn(kWood, {4.f, 0.f, 4.f});
  Frame();
  PressOn(wood);
  DragTo({1.f, 0.f, -2.f});
  stone->transform().SetPosition({1.f, 0.5f, -2.f});
  Release();
  ASSERT_EQ(combiner().activeCombinations.size(), 1u);
  EXPECT_EQ(Used(*combiner().activeCombinations.front()), Sorted({wood, stone}));
}

}  // namespace
}  // namespace cb

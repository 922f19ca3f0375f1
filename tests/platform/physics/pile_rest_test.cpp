// A pile rests layer on layer: a piece on a settled piece settles too, wakes when what it rests on
// wakes or goes, and a piece a moving body only comes near settles again straight away.
#include "physics_fixture.h"

#include "platform/core/scene.h"

namespace cb {
namespace {

class PileRest : public PhysicsFixture {
 protected:
  static constexpr int kRestSteps = 60;
  bool Settled(GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  GameObject* Crate(const std::string& name, glm::vec3 at) { return Box(name, at, {1, 1, 1}, Body::Dynamic); }
  // A crate on a crate on the floor, both settled.
  std::pair<GameObject*, GameObject*> Stack() {
    Floor();
    GameObject* bottom = Crate("Bottom", {0, 0.5f, 0});
    GameObject* top = Crate("Top", {0, 1.5f, 0});
    Steps(2 * kRestSteps);
    return {bottom, top};
  }
};

TEST_F(PileRest, APieceOnASettledPieceSettlesWhereItRests) {
  auto [bottom, top] = Stack();
  EXPECT_TRUE(Settled(bottom));
  EXPECT_TRUE(Settled(top)) << "resting on a settled piece counts as resting";
  EXPECT_NEAR(top->transform().Position().y, 1.5f, 0.03f);
}

TEST_F(PileRest, APieceFallsWhenWhatItRestsOnIsTakenAway) {
  auto [bottom, top] = Stack();
  ASSERT_TRUE(Settled(top));
  app.RemoveNow(bottom);
  Steps(kRestSteps);
  EXPECT_NEAR(top->transform().Position().y, 0.5f, 0.03f) << "it fell to the floor instead of hanging in the air";
}

TEST_F(PileRest, APieceFallsWhenWhatItRestsOnIsMovedAway) {
  auto [bottom, top] = Stack();
  ASSERT_TRUE(Settled(top));
  bottom->transform().SetPosition({5, 0.5f, 0});  // game code picks it up and puts it elsewhere
  Steps(kRestSteps);
  EXPECT_NEAR(top->transform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(top->transform().Position().x, 0.f, 0.05f);
}

TEST_F(PileRest, AFastPieceLandingOnThePileWakesWhatItLandsOn) {
  auto [bottom, top] = Stack();
  ASSERT_TRUE(Settled(top));
  // A bounced result comes down hard and off-centre on the top of the pile.
  GameObject* result = Crate("Result", {0.6f, 2.7f, 0});
  result->GetComponent<Rigidbody>()->SetVelocity({0, -8, 0});
  Steps(3);
  EXPECT_FALSE(Settled(top)) << "what it lands on takes the blow as a body, not as a wall";
  Steps(3 * kRestSteps);
  EXPECT_LT(result->transform().Position().y, 3.6f) << "it came to rest on or beside the pile";
  EXPECT_TRUE(Settled(result));
}

TEST_F(PileRest, APieceAMovingBodyOnlyComesNearSettlesAgainWithoutWakingThePile) {
  auto [bottom, top] = Stack();
  ASSERT_TRUE(Settled(bottom));
  // A kinematic body glides past, close enough to be about to reach the pile, but never pushing it.
  GameObject* walker = Box("Walker", {1.3f, 0.5f, -3}, {0.5f, 0.5f, 0.5f}, Body::Kinematic);
  for (int i = 0; i < 60; ++i) {
    walker->transform().SetPosition({1.3f, 0.5f, -3.f + 0.1f * static_cast<float>(i)});
    Steps(1);
  }
  Steps(2);
  EXPECT_TRUE(Settled(bottom));
  EXPECT_TRUE(Settled(top)) << "nothing touched the top: it never woke";
  EXPECT_NEAR(top->transform().Position().y, 1.5f, 0.03f);
}

TEST_F(PileRest, ALightPiecePressedIntoTheFloorByAHeavyOneRestsWithIt) {
  Floor();
  // A heavy flat board lying across a small light crate and a bigger one: the solver's few passes
  // never quite balance such weights, so the crate under it keeps trembling on the spot.
  GameObject* small = Box("Small", {0, 0.125f, 0}, {0.5f, 0.25f, 0.35f}, Body::Dynamic);
  small->GetComponent<Rigidbody>()->mass = 0.5f;
  GameObject* block = Box("Block", {1.5f, 0.125f, 0}, {0.5f, 0.25f, 0.5f}, Body::Dynamic);
  GameObject* board = Box("Board", {0.75f, 0.36f, 0}, {2.f, 0.2f, 2.f}, Body::Dynamic);
  board->GetComponent<Rigidbody>()->mass = 10.f;
  Steps(3 * kRestSteps);
  EXPECT_TRUE(Settled(small));
  EXPECT_TRUE(Settled(block));
  EXPECT_TRUE(Settled(board)) << "the pile rests as a whole";
  const glm::vec3 at = board->transform().Position();
  Steps(10);
  EXPECT_EQ(board->transform().Position(), at);
  EXPECT_GT(at.y, 0.3f) << "it still lies on the two, not sunk through them";
}

TEST_F(PileRest, AQueryRightAfterAMoveFindsThePieceWhereItWasPut) {
  Floor();
  GameObject* crate = Crate("Crate", {0, 0.5f, 0});
  GameObject* parent = app.CreateObject("Carrier");
  GameObject* rider = Box("Rider", {0, 0.5f, 6}, {1, 1, 1});
  rider->SetParent(parent);
  Steps(kRestSteps);
  crate->transform().SetPosition({8, 0.5f, 8});
  auto at = [&](glm::vec3 c, GameObject* o) {
    for (Collider* hit : Physics::OverlapSphere(c, 0.4f))
      if (hit->gameObject() == o) return true;
    return false;
  };
  EXPECT_TRUE(at({8, 0.5f, 8}, crate));
  EXPECT_FALSE(at({0, 0.5f, 0}, crate));
  // Moving a parent moves the colliders below it for queries too.
  parent->transform().SetPosition({-6, 0, 0});
  EXPECT_TRUE(at({-6, 0.5f, 6}, rider));
  EXPECT_FALSE(at({0, 0.5f, 6}, rider));
  // A collider made after the last step is found at once.
  GameObject* fresh = Crate("Fresh", {3, 0.5f, -3});
  EXPECT_TRUE(at({3, 0.5f, -3}, fresh));
}

}  // namespace
}  // namespace cb

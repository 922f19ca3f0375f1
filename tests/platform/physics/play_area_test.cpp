// The play area: a moving body that leaves it is handed to the game after the step, on every step it
// is out, with its bounds; bodies inside it, and any once the area is cleared, are not.
#include "physics_fixture.h"

namespace cb {
namespace {

class PlayArea : public PhysicsFixture {
 protected:
  std::vector<PhysicsWorld::Stray> strays;
  void Watch() {
    world->SetPlayArea({-5, -2, -5}, {5, INFINITY, 5}, [this](const PhysicsWorld::Stray& s) { strays.push_back(s); });
  }
};

TEST_F(PlayArea, ABodyFallingOffTheFloorIsReportedOnceOutAndEveryStepAfter) {
  Floor();
  GameObject* stays = Box("Stays", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  GameObject* falls = Box("Falls", {30, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);  // beside the floor
  Watch();
  Steps(60);
  ASSERT_FALSE(strays.empty());
  for (const PhysicsWorld::Stray& s : strays) EXPECT_EQ(s.body->gameObject(), falls);
  const glm::vec3 at = falls->transform().Position();
  EXPECT_NEAR(strays.back().low.y, at.y - 0.5f, 0.05f) << "its bounds where it was found";
  EXPECT_NEAR(strays.back().high.x, at.x + 0.5f, 0.05f);
  const size_t seen = strays.size();
  Steps(3);
  EXPECT_EQ(strays.size(), seen + 3) << "out on every step";
  (void)stays;
}

TEST_F(PlayArea, ABodyPutBackInsideIsNoLongerReported) {
  Floor();
  GameObject* piece = Box("Piece", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  world->SetPlayArea({-5, -2, -5}, {5, INFINITY, 5}, [&](const PhysicsWorld::Stray& s) {
    strays.push_back(s);
    s.body->gameObject()->transform().SetPosition({0, 0.5f, 0});
    s.body->SetVelocity(glm::vec3(0.f));
  });
  Steps(5);
  piece->GetComponent<Rigidbody>()->SetVelocity({200, 0, 0});  // out within a few steps
  Steps(3);
  ASSERT_EQ(strays.size(), 1u);
  Steps(30);
  EXPECT_EQ(strays.size(), 1u);
  EXPECT_NEAR(piece->transform().Position().x, 0.f, 0.1f);
}

TEST_F(PlayArea, NothingIsReportedOnceTheAreaIsCleared) {
  Floor();
  Box("Falls", {30, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  Watch();
  world->ClearPlayArea();
  Steps(60);
  EXPECT_TRUE(strays.empty());
}

}  // namespace
}  // namespace cb

// The step's islands are made of the moving bodies only: bodies Bullet has put to sleep still wake
// as a whole island when something moving reaches them, and a kinematic body wakes what it touches.
#include "physics_fixture.h"

#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

class AwakeIslands : public PhysicsFixture {
 protected:
  static constexpr int kSleepSteps = 180;  // three seconds still: Bullet puts a body to sleep after two
  // A crate floating in the air: it rests on nothing, so it never settles, but Bullet puts it to sleep.
  GameObject* Floating(const std::string& name, glm::vec3 at) {
    GameObject* o = Box(name, at, {1, 1, 1}, Body::Dynamic);
    o->GetComponent<Rigidbody>()->useGravity = false;
    return o;
  }
};

TEST_F(AwakeIslands, ASleepingRowIsPushedAlongWholeByACrateFlyingIntoItsEnd) {
  GameObject* first = Floating("First", {0, 2, 0});
  Floating("Second", {1, 2, 0});
  GameObject* last = Floating("Last", {2, 2, 0});
  GameObject* apart = Floating("Apart", {0, 2, 6});
  Steps(kSleepSteps);
  ASSERT_NEAR(last->transform().Position().x, 2.f, 1e-3f);

  GameObject* thrown = Floating("Thrown", {-3, 2, 0});
  thrown->GetComponent<Rigidbody>()->AddForce({4, 0, 0}, ForceMode::VelocityChange);
  Steps(90);
  EXPECT_GT(first->transform().Position().x, 0.1f) << "hit";
  EXPECT_GT(last->transform().Position().x, 2.1f) << "woken with the crate it touches, not pushed through";
  EXPECT_LT(last->transform().Position().x - first->transform().Position().x, 2.2f) << "the row stays together";
  EXPECT_NEAR(apart->transform().Position().x, 0.f, 1e-3f) << "an island it never reaches stays where it was";
}

TEST_F(AwakeIslands, AKinematicBodyMovedByHandShovesASleepingCrate) {
  GameObject* asleep = Floating("Asleep", {2, 2, 0});
  GameObject* plough = Box("Plough", {0, 2, 0}, {1, 1, 1}, Body::Kinematic);
  Steps(kSleepSteps);
  for (int i = 1; i <= 40; ++i) {
    plough->transform().SetPosition({0.05f * static_cast<float>(i), 2, 0});  // into it from 1 on
    Steps(1);
  }
  EXPECT_GT(asleep->transform().Position().x, 2.5f) << "shoved, not passed through";
}

TEST_F(AwakeIslands, AFallingCrateAloneInTheAirKeepsFallingBesideASleepingOne) {
  Floor();
  GameObject* asleep = Floating("Asleep", {0, 3, 0});
  Steps(kSleepSteps);
  GameObject* falling = Box("Falling", {3, 3, 0}, {1, 1, 1}, Body::Dynamic);
  Steps(60);
  EXPECT_NEAR(falling->transform().Position().y, 0.5f, 0.05f) << "an island of one is solved too";
  EXPECT_NEAR(asleep->transform().Position().y, 3.f, 1e-3f);
}

}  // namespace
}  // namespace cb

// A body asked to sleep (a board read back from a save) rests from the next step if something holds
// it up, falls if nothing does, and falls too when what held it goes.
#include "physics_fixture.h"

namespace cb {
namespace {

class Sleep : public PhysicsFixture {
 protected:
  bool Settled(GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  GameObject* Crate(const std::string& name, glm::vec3 at) {
    GameObject* crate = Box(name, at, {1, 1, 1}, Body::Dynamic);
    crate->GetComponent<Rigidbody>()->Sleep();
    return crate;
  }
};

TEST_F(Sleep, AStackPutDownAsItWasRestsAtOnceAndItsTopFallsWhenItsSupportGoes) {
  Floor();
  GameObject* bottom = Crate("Bottom", {0, 0.5f, 0});
  GameObject* top = Crate("Top", {0, 1.5f, 0});
  GameObject* floating = Crate("Floating", {4, 3.f, 0});
  Steps(1);
  EXPECT_TRUE(Settled(bottom)) << "on the floor";
  EXPECT_TRUE(Settled(top)) << "on the bottom crate";
  EXPECT_FALSE(Settled(floating)) << "nothing under it";
  Steps(30);
  EXPECT_LT(floating->transform().Position().y, 2.f) << "it falls";
  EXPECT_NEAR(top->transform().Position().y, 1.5f, 1e-4f) << "the stack has not moved";

  app.RemoveNow(bottom);
  Steps(60);
  EXPECT_NEAR(top->transform().Position().y, 0.5f, 0.03f) << "what rested on the removed crate fell to the floor";
}

}  // namespace
}  // namespace cb

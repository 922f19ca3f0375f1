/*
 * Checks raycasts, sphere queries and rigidbody switches against boxes whose faces lie at known
 * distances. The query tests run without a single step, so objects just created, switched off,
 * removed or retagged must already show correctly in the results. The last two tests do step the
 * world, to see how bodies carry on after a move or a change of settings.
 */
#include "physics_fixture.h"

#include <algorithm>
#include <limits>

namespace cb {
namespace {

class Queries : public PhysicsFixture {
 protected:
  // Lines the boxes up along +z, the way the forward ray points. Their front faces are at z = 0.9
  // (Hidden), 1.5 (Near), 3.5 (Middle) and 5.5 (Far), which gives the distances and the order the
  // tests expect.
  void SetUp() override {
    Box("Near", {0, 0, 2}, {1, 1, 1});
    Box("Middle", {0, 0, 4}, {1, 1, 1})->layer = 8;
    Box("Far", {0, 0, 6}, {1, 1, 1});
    Box("Hidden", {0, 0, 1}, {0.2f, 0.2f, 0.2f})->layer = kIgnoreRaycastLayer;
  }
  const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

struct RayCase {
  const char* label;
  LayerMask mask;
  float maxDistance;
  const char* expected;  // "" for a miss
};

TEST_F(Queries, RaycastTakesTheNearestHitOnAnAllowedLayer) {
  // In the "too short" case Hidden's face at 0.9 is within the limit of 1, so the miss depends on
  // the default mask leaving out its layer as well as on Near starting at 1.5.
  const RayCase cases[] = {
      {"default layers skip Ignore Raycast", kDefaultRaycastLayers, INFINITY, "Near"},
      {"all layers", kAllLayers, INFINITY, "Hidden"},
      {"only layer 8", LayerBit(8), INFINITY, "Middle"},
      {"default layers without 0", kDefaultRaycastLayers & ~LayerBit(0), INFINITY, "Middle"},
      {"a layer nobody is on", LayerBit(9), INFINITY, ""},
      {"too short", kDefaultRaycastLayers, 1.f, ""},
  };
  for (const RayCase& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(forward, hit, c.maxDistance, c.mask);
    // Looks at the first character of expected: an empty string begins with the terminating zero
    // and so means a miss.
    EXPECT_EQ(found, *c.expected != 0) << c.label;
    if (found) {
      EXPECT_EQ(hit.gameObject()->name, c.expected) << c.label;
    }
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  // Near is centred at z = 2 with half size 0.5, so its face is at 1.5; the normal points back
  // towards the ray's origin, hence -1.
  EXPECT_NEAR(hit.distance, 1.5f, 0.01f);
  EXPECT_NEAR(hit.point.z, 1.5f, 0.01f);
  EXPECT_NEAR(hit.normal.z, -1.f, 0.01f);
}

TEST_F(Queries, RaycastAllIsSortedByDistanceAndCanSkipTriggers) {
  // The flag changes after the collider was made and no step follows, so the query has to go by
  // its present value.
  app.Find("Middle")->GetComponent<BoxCollider>()->isTrigger = true;
  std::vector<std::string> names;
  for (const RaycastHit& h : Physics::RaycastAll(forward, INFINITY, kAllLayers)) names.push_back(h.gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Near", "Middle", "Far"}));
  names.clear();
  for (const RaycastHit& h : Physics::RaycastAll(forward, INFINITY, kAllLayers, TriggerInteraction::Ignore))
    names.push_back(h.gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Near", "Far"}));
}

// Sorted, so tests don't depend on the order in which colliders are found. Duplicates stay in, so
// a collider reported twice fails the comparison.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject()->name);
  std::sort(names.begin(), names.end());
  return names;
}

// Nearest faces from the origin: Pet 0.75, Solid 1.0, Zone 1.7, Away 4.5. Zone's centre at 2.2 is
// outside the radius of 2, so it is found only if the shape counts and not its centre. Gone and
// Off would be in reach too, and must be missing because one is removed and the other inactive.
TEST_F(PhysicsFixture, OverlapSphereFindsTouchingShapesByLayerAndTriggerChoice) {
  Box("Solid", {1.5f, 0, 0}, {1, 1, 1});
  Box("Zone", {-2.2f, 0, 0}, {1, 1, 1}, Body::Static, true);
  Box("Pet", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, Body::Dynamic)->layer = 8;
  Box("Away", {5, 0, 0}, {1, 1, 1});
  Box("Gone", {0, 0, -1}, {1, 1, 1});
  Box("Off", {0, 0, -1.5f}, {1, 1, 1})->SetActive(false);
  app.Remove(app.Find("Gone"));

  using V = std::vector<std::string>;
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2)), (V{"Pet", "Solid", "Zone"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, kAllLayers, TriggerInteraction::Ignore)), (V{"Pet", "Solid"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, ~LayerBit(8))), (V{"Solid", "Zone"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f)), (V{}));
}

TEST_F(PhysicsFixture, OverlapSphereIntoAKeptBufferFindsTheSameAndClearsItFirst) {
  Box("Solid", {1.5f, 0, 0}, {1, 1, 1});
  Box("Pet", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, Body::Dynamic);
  Box("Away", {5, 0, 0}, {1, 1, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    glm::vec3 centre;
    float radius;
  };
  const Case cases[] = {
      {"both in reach", {0, 0, 0}, 2},
      {"one in reach", {4.5f, 0, 0}, 0.5f},
      {"nothing in reach", {0, 0, 0}, 0.1f},
      {"a centre that is not a number", {nan, 0, 0}, 2},
      {"a radius that is not a number", {0, 0, 0}, nan},
  };
  std::vector<Collider*> kept;
  for (const Case& c : cases) {
    // Three nulls go in before each query; if the call appended instead of clearing first, they
    // would still be there and the comparison would fail.
    kept.assign(3, nullptr);  // whatever a previous query left
    Physics::OverlapSphere(c.centre, c.radius, kAllLayers, TriggerInteraction::Collide, kept);
    EXPECT_EQ(kept, Physics::OverlapSphere(c.centre, c.radius)) << c.what;
  }
  // The loop only shows that both overloads agree, which they would even if both were wrong, so
  // the empty result is checked on its own here.
  Physics::OverlapSphere({nan, 0, 0}, 2, kAllLayers, TriggerInteraction::Collide, kept);
  EXPECT_TRUE(kept.empty()) << "a centre that is not a number is in reach of nothing";
}

TEST_F(PhysicsFixture, MovingATransformMovesItsBody) {
  GameObject* block = Box("Block", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
  block->transform().SetPosition({3, 0, 8});
  // The block now spans x from 2.5 to 3.5, so a ray along x = 0 passes it by; no step has run
  // since the move.
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
  ASSERT_TRUE(Physics::Raycast({{3, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 0.01f);

  // A dynamic body keeps its velocity through the move and carries on from the new place.
  GameObject* puck = Box("Puck", {0, 10, 0}, {1, 1, 1}, Body::Dynamic);
  auto* rb = puck->GetComponent<Rigidbody>();
  // Without gravity the puck moves along x alone, which keeps the expected position simple: one
  // step at speed 1 from -10 gives -10 + fixedDeltaTime. Had the move cleared the velocity, it
  // would still be at -10.
  rb->SetUseGravity(false);
  rb->SetVelocity({1, 0, 0});
  Steps(1);
  puck->transform().SetPosition({-10, 10, 0});
  Steps(1);
  EXPECT_NEAR(puck->transform().Position().x, -10 + Time::fixedDeltaTime, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({{-10, 0, 0}, {0, 1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), puck);
}

TEST_F(PhysicsFixture, RigidbodySwitchesAndForces) {
  Floor();
  GameObject* faller = Box("Faller", {0, 5, 0}, {1, 1, 1});
  faller->AddComponent<Rigidbody>();  // after its collider: the collider turns dynamic
  GameObject* floater = Box("Floater", {3, 5, 0}, {1, 1, 1}, Body::Dynamic);
  floater->GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* held = Box("Held", {6, 5, 0}, {1, 1, 1}, Body::Kinematic);
  Steps(10);
  EXPECT_LT(faller->transform().Position().y, 4.9f);
  EXPECT_FLOAT_EQ(floater->transform().Position().y, 5.f);
  EXPECT_FLOAT_EQ(held->transform().Position().y, 5.f);

  auto* rb = floater->GetComponent<Rigidbody>();
  rb->mass = 2;
  Steps(1);
  rb->AddForce({4, 0, 0}, ForceMode::Impulse);
  // Read without a step in between, so the impulse must act on the velocity at once: 4 / mass 2 =
  // 2. VelocityChange then ignores the mass and adds its full 1, giving 3.
  EXPECT_NEAR(rb->velocity().x, 2.f, 1e-4f);
  rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 3.f, 1e-4f);

  held->GetComponent<Rigidbody>()->SetKinematic(false);
  Steps(10);
  EXPECT_LT(held->transform().Position().y, 4.9f);

  // Comes last because the checks above need gravity to pull the faller and the released box down.
  Physics::SetGravity({0, 0, 0});
  EXPECT_EQ(Physics::gravity(), glm::vec3(0.f));
}

}  // namespace
}  // namespace cb

// How far a bounce carries a new piece sideways, worked out from its kick and checked against
// hundreds of real bounces in the physics world, each with its own random draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/board/bounce_reach.h"
#include "game/board/element.h"
#include "game/board/landing_spots.h"
#include "platform/core/app.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

struct BounceCase {
  const char* name;
  float mass;
  float dropHeight;  // above the piece's resting height
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

constexpr float kRadius = 0.3f;
constexpr float kDrag = 0.2f;  // what every board piece's body gets
constexpr int kBounces = 324;  // an 18 x 18 grid
// Two neighbours must not meet in the air. With no drag and the kick used in
// FollowsTheKickAndTheWorld, mass 0.2 dropped from 1.7 drifts about 3.65 units; twice that plus
// two radii is 7.9, still under 9.
constexpr float kGridStep = 9.f;

// A wide floor under real gravity, for pieces to come down on.
class PhysicsBoard : public ::testing::Test {
 protected:
  PhysicsBoard() {
    app.AddService(std::make_unique<PhysicsWorld>());
    GameObject* floor = app.CreateObject("Floor");
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0, and a piece at rest has its
    // middle at its own half side.
    floor->transform().SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<BoxCollider>()->size = {400.f, 1.f, 400.f};
  }
  // A board piece's template: a ball, or a cube of the same half side.
  GameObject* Piece(float mass, float halfSide = kRadius, bool box = false) {
    GameObject* t = app.CreateTemplate("Piece");
    if (box) t->AddComponent<BoxCollider>()->size = glm::vec3(2.f * halfSide);
    else t->AddComponent<SphereCollider>()->radius = halfSide;
    auto* body = t->AddComponent<Rigidbody>();
    body->mass = mass;
    body->drag = kDrag;
    // A ball that cannot turn cannot roll on after landing, so the measured distance is the flight
    // plus a slide.
    body->freezeRotation = true;
    t->AddComponent<Element>();
    return t;
  }
  App app;
};

class BounceReachTest : public PhysicsBoard, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceReachTest, NoBounceDriftsFartherThanTheReachAndTheFarthestComeClose) {
  const BounceCase& c = GetParam();
  GameObject* piece = Piece(c.mass);
  const float reach = BounceReach(*piece, c.dropHeight);
  ASSERT_GT(reach, 0.f);

  // A fixed seed gives the same draws on each run, so neither bound passes or fails by luck.
  Random::Seed(7);
  std::vector<Element*> bounced;
  std::vector<glm::vec3> starts;
  const int side = static_cast<int>(std::sqrt(static_cast<float>(kBounces)));
  for (int i = 0; i < kBounces; ++i) {
    // Column from the remainder, row from the whole division, both shifted by half the side: i =
    // 20 is column 2, row 1, so x = (2 - 9) * 9 = -63 and z = (1 - 9) * 9 = -72.
    const glm::vec3 at{(static_cast<float>(i % side) - side / 2.f) * kGridStep, kRadius + c.dropHeight,
                       (static_cast<float>(i / side) - side / 2.f) * kGridStep};
    auto* e = app.Clone(*piece, at, glm::quat(1.f, 0.f, 0.f, 0.f))->GetComponent<Element>();
    e->Bounce();
    bounced.push_back(e);
    starts.push_back(at);
  }
  // Ten seconds. Without drag the lightest piece would fly for about 5.2 of them, which leaves
  // time to land and stop sliding.
  for (int frame = 0; frame < 600; ++frame) app.Frame(1.f / 60.f);

  float farthest = 0.f;
  for (size_t i = 0; i < bounced.size(); ++i) {
    const glm::vec3 p = bounced[i]->transform().Position();
    // A piece still in the air would report too short a drift, so its height is checked as well.
    EXPECT_NEAR(p.y, kRadius, 0.05f) << "down again";
    farthest = std::max(farthest, glm::length(glm::vec2(p.x - starts[i].x, p.z - starts[i].z)));
  }
  // The slide after touchdown is what the settling allowance is for.
  EXPECT_LE(farthest, reach + kSettlingAllowance) << "reach " << reach;
  EXPECT_GE(farthest, 0.85f * reach) << "a bound that is this loose keeps pieces away for nothing";
}

INSTANTIATE_TEST_SUITE_P(Pieces, BounceReachTest,
                         ::testing::Values(BounceCase{"Blueprint", 0.2f, 1.7f}, BounceCase{"BerryFromAPile", 0.3f, 0.2f},
                                           BounceCase{"BerryFromTheShop", 0.3f, 1.7f},
                                           BounceCase{"Stone", 1.f, 1.7f}, BounceCase{"Bush", 3.f, 1.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Light and heavy pieces bounced onto bushes, trees, berries and a house, at every offset from
// the middle of the one below: none is thrown farther than its throw reach, and the light ones come
// close to it.
struct ThrowCase {
  const char* name;
  float mass;
  bool box;
  bool light;  // thrown by its speed more than it slides off
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class ThrowReachTest : public PhysicsBoard, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowReachTest, APieceComingDownOnAnotherIsThrownNoFartherThanItsReach) {
  const ThrowCase& c = GetParam();
  GameObject* under[] = {Piece(3.f, 0.55f), Piece(5.f, 0.4f, true), Piece(0.3f, 0.31f), Piece(20.f, 1.f, true)};
  GameObject* piece = Piece(c.mass, 0.3f, c.box);
  constexpr float kSpawnHeight = 2.f;
  const float reach = ThrowReach(FlightOf(*piece, kSpawnHeight));

  Random::Seed(1);
  std::vector<std::pair<Element*, glm::vec3>> drops;
  int n = 0;
  // Four pieces below, 15 offsets from 0 to 1.4 units and 4 draws give 240 drops; n runs on across
  // the loops, so no two pairs share a patch of floor.
  for (GameObject* below : under)
    for (int offset = 0; offset <= 14; ++offset)
      for (int draw = 0; draw < 4; ++draw, ++n) {
        // Twenty patches to a row, 15 units apart: n = 45 is column 5, row 2, so x = -75 and z =
        // -120.
        const glm::vec3 base((n % 20) * 15.f - 150.f, 0.f, (n / 20) * 15.f - 150.f);
        app.Clone(*below, base + glm::vec3(0.f, 1.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        const glm::vec3 at = base + glm::vec3(0.1f * offset, kSpawnHeight, 0.f);
        drops.emplace_back(app.Clone(*piece, at, glm::quat(1.f, 0.f, 0.f, 0.f))->GetComponent<Element>(), at);
      }
  // The kick waits about 0.08 seconds here, so the pairs can begin to fall or touch before it.
  for (int frame = 0; frame < 5; ++frame) app.Frame(1.f / 60.f);
  for (auto& [e, at] : drops) e->Bounce();
  for (int frame = 0; frame < 900; ++frame) app.Frame(1.f / 60.f);
  float farthest = 0.f;
  for (const auto& [e, at] : drops) {
    const glm::vec3 p = e->transform().Position();
    farthest = std::max(farthest, glm::length(glm::vec2(p.x - at.x, p.z - at.z)));
  }
  EXPECT_LE(farthest, reach) << c.name;
  // A heavy piece may stay well short of the bound, so only the light ones have to show that it is
  // tight.
  if (c.light) {
    EXPECT_GE(farthest, 0.6f * reach) << c.name << ": a bound this loose would keep too much ground free";
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, ThrowReachTest,
                         ::testing::Values(ThrowCase{"BlueprintLike", 0.2f, true, true},
                                           ThrowCase{"Mushroom", 0.2f, false, true}, ThrowCase{"Berry", 0.3f, false, true},
                                           ThrowCase{"Meat", 0.5f, true, false}, ThrowCase{"Wood", 1.f, true, false},
                                           ThrowCase{"Bush", 3.f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BounceReach, FollowsTheKickAndTheWorld) {
  BounceFlight berry;
  berry.mass = 0.3f;
  berry.drag = kDrag;
  berry.dropHeight = 1.5f;
  const float reach = BounceReach(berry);
  EXPECT_GT(reach, 1.f) << "a light piece drifts more than the old one-unit margin";

  BounceFlight heavier = berry;
  // Twice the mass halves the sideways speed and nearly halves the time in the air. Without drag
  // the reaches are about 1.64 and 0.44, a ratio of 0.27; the drop height keeps it above a
  // quarter, so the limit is a third.
  heavier.mass = 0.6f;
  EXPECT_LT(BounceReach(heavier), reach / 3.f) << "the drift goes with the square of the kick's speed";

  BounceFlight straight = berry;
  straight.horizontalRandomness = 0.f;
  EXPECT_EQ(BounceReach(straight), 0.f);

  BounceFlight noDrag = berry;
  noDrag.drag = 0.f;
  EXPECT_GT(BounceReach(noDrag), reach);
  // Without drag the flight is the textbook one: up and back down from the drop height.
  const float share = std::sqrt(2.f) / std::sqrt(2.f + 2500.f);
  // An impulse of 5 on mass 0.3 is a speed of 16.67. Its direction has 50 upwards against sqrt(2)
  // sideways, so about 0.47 goes sideways and 16.66 up.
  const float side = 5.f / 0.3f * share, up = 5.f / 0.3f * 50.f / std::sqrt(2.f + 2500.f);
  // The positive root of 1.5 + up * t - 9.81 / 2 * t * t = 0, about 3.48 seconds, which makes the
  // reach about 1.64.
  const float flightTime = (up + std::sqrt(up * up + 2.f * 9.81f * 1.5f)) / 9.81f;
  EXPECT_NEAR(BounceReach(noDrag), side * flightTime, 1e-3f);

  BounceFlight weightless = berry;
  // Without gravity the flight time has no finite value, so this case needs an answer of its own.
  weightless.gravity = 0.f;
  EXPECT_EQ(BounceReach(weightless), 0.f) << "it never comes down next to anything";
}

TEST(FootprintRadius, IsTheCornerOfTheBoundingBoxSeenFromAbove) {
  App app;
  GameObject* box = app.CreateTemplate("Box");
  box->AddComponent<BoxCollider>()->size = {0.6f, 2.f, 0.8f};
  // Half sides 0.3 and 0.4 put the corner at 0.5; the height of 2 plays no part.
  EXPECT_NEAR(FootprintRadius(*box), 0.5f, 1e-5f);
  GameObject* sphere = app.CreateTemplate("Sphere");
  sphere->AddComponent<SphereCollider>()->radius = 0.4f;
  sphere->transform().SetLocalScale(glm::vec3(1.5f));
  // Radius 0.4 scaled by 1.5 is 0.6, and the corner of the square around that circle is sqrt(2)
  // times farther out, at about 0.85.
  EXPECT_NEAR(FootprintRadius(*sphere), 0.6f * std::sqrt(2.f), 1e-5f);
  GameObject* capsule = app.CreateTemplate("Capsule");
  capsule->AddComponent<CapsuleCollider>()->radius = 0.3f;
  EXPECT_NEAR(FootprintRadius(*capsule), 0.3f * std::sqrt(2.f), 1e-5f) << "standing";
  capsule->GetComponent<CapsuleCollider>()->direction = 0;
  // 1.09 is 1 * 1 + 0.3 * 0.3: half the capsule's default length lies along x, the radius across
  // it.
  EXPECT_NEAR(FootprintRadius(*capsule), std::sqrt(1.09f), 1e-5f) << "lying along x";
  EXPECT_EQ(FootprintRadius(*app.CreateTemplate("Nothing")), 0.f);
}

}  // namespace
}  // namespace cb

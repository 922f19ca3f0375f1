// A new piece lands far enough from the volcano that its bounce, however it is drawn, cannot carry
// it in, and by the volcano only on free ground, so it is never thrown in off another piece either:
// bounced from the nearest spot the landing rules accept, in every direction and with a few
// hundred draws, nothing is sold. (A clearance of one unit, as spots once had, lets a light piece
// drift in a few times in a hundred.) A piece the player drops in is still sold.
#include <gtest/gtest.h>

#include <vector>

#include "drag_fixture.h"
#include "game/board/landing_spots.h"
#include "platform/core/random.h"

namespace cb {
namespace {

struct LightPiece {
  const char* name;
  bool sphere;
  glm::vec3 size;  // a sphere's diameter in x
  float mass;
  float spawnHeight;
};

void PrintTo(const LightPiece& p, std::ostream* os) { *os << p.name; }

class LandingClearanceTest : public DragFixture, public ::testing::WithParamInterface<LightPiece> {
 protected:
  GameObject* LightTemplate(const LightPiece& p) {
    GameObject* t = app.CreateTemplate(p.name);
    t->layer = kElementLayer;
    if (p.sphere) t->AddComponent<SphereCollider>()->radius = p.size.x / 2.f;
    else t->AddComponent<BoxCollider>()->size = p.size;
    auto* body = t->AddComponent<Rigidbody>();
    body->mass = p.mass;
    body->drag = 0.2f;
    body->freezeRotation = true;
    auto* element = t->AddComponent<Element>();
    element->elementIndex = kBerry;
    element->price = 1;
    t->AddComponent<DraggableObject>();
    return t;
  }

  // The first ground point, walking out from the volcano's middle along `direction`, where a
  // piece needing `clearance` may land.
  glm::vec3 NearestAcceptedSpot(glm::vec2 direction, const LandingNeeds& needs) const {
    const glm::vec3 middle(kVolcanoGround.x, 0.f, kVolcanoGround.z);
    const glm::vec3 step = glm::vec3(direction.x, 0.f, direction.y) * 0.02f;
    glm::vec3 spot = middle;
    while (!IsClearLandingSpot(spot, needs)) spot += step;
    return spot;
  }
};

TEST_P(LandingClearanceTest, APieceBouncedFromTheNearestAcceptedSpotIsNeverSold) {
  const LightPiece& p = GetParam();
  GameObject* piece = LightTemplate(p);
  const LandingNeeds needs = LandingNeedsOf(*piece, p.spawnHeight);
  // The volcano's open sides on this board (the far side runs off it) and the corners between.
  std::vector<glm::vec2> directions;
  for (glm::vec2 d : {glm::vec2(-1, 0), glm::vec2(0, -1), glm::vec2(0, 1), glm::vec2(-1, -1), glm::vec2(-1, 1)})
    directions.push_back(glm::normalize(d));
  // A bush just beyond each spot the clearance alone would give: a piece coming down on it would be
  // thrown off, maybe into the crater.
  GameObject* bush = LightTemplate({"Bush", true, glm::vec3(1.1f), 3.f, 0.f});
  for (glm::vec2 d : directions) {
    const glm::vec3 spot = NearestAcceptedSpot(d, {needs.clearance, 0.f});
    app.Clone(*bush, spot + glm::vec3(d.x, 0.f, d.y) * 0.3f + glm::vec3(0.f, 0.55f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  Frames(30);
  std::vector<glm::vec3> spots;
  for (glm::vec2 d : directions) spots.push_back(NearestAcceptedSpot(d, needs));

  Random::Seed(11);
  const int coins = gameManager->GetCoins();
  int bounces = 0;
  for (int round = 0; round < 60; ++round) {
    std::vector<Ref<GameObject>> landed;
    for (const glm::vec3& spot : spots) {
      GameObject* made = app.Clone(*piece, spot + glm::vec3(0.f, p.spawnHeight, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
      made->GetComponent<Element>()->Bounce();
      landed.emplace_back(made);
      ++bounces;
    }
    Seconds(5.f);  // the lightest piece's flight is about 4.5 s
    for (const Ref<GameObject>& made : landed) {
      ASSERT_TRUE(made) << "round " << round << ": sold by its own bounce";
      EXPECT_LT(made->transform().Position().y, 1.f) << "down again";
      Remove(made.Get());
    }
    Frame();
  }
  EXPECT_EQ(bounces, 300);
  EXPECT_EQ(gameManager->GetCoins(), coins);
  EXPECT_TRUE(taskReports.empty());
  for (const Element* e : app.FindObjectsOfType<Element>()) EXPECT_NE(e->gameObject()->name, "Light") << "all removed";
}

INSTANTIATE_TEST_SUITE_P(Pieces, LandingClearanceTest,
                         ::testing::Values(LightPiece{"BerryFromAPile", true, glm::vec3(0.62f), 0.3f, 0.5f},
                                           LightPiece{"BerryFromTheShop", true, glm::vec3(0.62f), 0.3f, 2.f},
                                           LightPiece{"BoughtBlueprint", false, {0.9f, 0.8f, 0.5f}, 0.2f, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandingClearanceTest, APieceThePlayerDropsInTheVolcanoIsStillSold) {
  GameObject* piece = LightTemplate({"Berry", true, glm::vec3(0.62f), 0.3f, 0.5f});
  Ref<GameObject> berry = app.Clone(*piece, kVolcanoGround + glm::vec3(0.f, 0.5f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  Frames(5);
  EXPECT_FALSE(berry);
  EXPECT_EQ(gameManager->GetCoins(), 1);
}

TEST_F(LandingClearanceTest, ASpotNeedsThePiecesWidthAndDriftFromTheVolcanoButAVillagerOnlyItsReach) {
  GameObject* heavy = LightTemplate({"Heavy", false, {2.f, 1.f, 2.f}, 20.f, 2.f});
  GameObject* light = LightTemplate({"Light", true, glm::vec3(0.62f), 0.3f, 2.f});
  const LandingNeeds heavyNeeds = LandingNeedsOf(*heavy, 2.f);
  EXPECT_NEAR(heavyNeeds.clearance, std::sqrt(2.f) + kSettlingAllowance, 0.01f) << "a heavy piece hardly drifts";
  EXPECT_GT(LandingNeedsOf(*light, 2.f).clearance, 1.3f) << "a berry's width and drift: more than the one unit spots once kept";
  EXPECT_EQ(LandingNeedsOf(*light, 2.f, false).clearance, kVillagerReach) << "let fall, not bounced: as near as to a villager";
  EXPECT_GT(LandingNeedsOf(*light, 2.f).throwReach, 2.5f);
  EXPECT_LT(heavyNeeds.throwReach, LandingNeedsOf(*light, 2.f).throwReach);

  // West of the volcano, whose edge is at x = 6: a spot must keep the piece's clearance from it.
  for (const GameObject* piece : {heavy, light}) {
    const LandingNeeds needs = LandingNeedsOf(*piece, 2.f);
    EXPECT_TRUE(IsClearLandingSpot({6.f - needs.clearance - 0.05f, 0.f, 4.f}, needs)) << piece->name;
    EXPECT_FALSE(IsClearLandingSpot({6.f - needs.clearance + 0.05f, 0.f, 4.f}, needs)) << piece->name;
  }
  EXPECT_TRUE(IsClearLandingSpot({6.f - kVillagerReach - 0.05f, 0.f, 4.f})) << "the least kept";
}

// By the volcano a spot next to another piece is refused (a fall on it could throw the new piece
// in); far from it, where a throw cannot reach the crater, the same neighbour is no reason.
TEST_F(LandingClearanceTest, ByTheVolcanoOnlyFreeGroundWillDo) {
  GameObject* light = LightTemplate({"Light", true, glm::vec3(0.62f), 0.3f, 2.f});
  const LandingNeeds needs = LandingNeedsOf(*light, 2.f);
  const glm::vec3 byTheVolcano{6.f - needs.clearance - 0.1f, 0.f, 4.f};
  const glm::vec3 farAway{-8.f, 0.f, -8.f};
  ASSERT_TRUE(IsClearLandingSpot(byTheVolcano, needs));
  ASSERT_TRUE(IsClearLandingSpot(farAway, needs));
  Spawn(kWood, byTheVolcano + glm::vec3(-0.8f, 0.f, 0.f));
  Spawn(kWood, farAway + glm::vec3(-0.8f, 0.f, 0.f));
  Frame();
  EXPECT_FALSE(IsClearLandingSpot(byTheVolcano, needs));
  EXPECT_TRUE(IsClearLandingSpot(farAway, needs));
}

}  // namespace
}  // namespace cb

namespace cb {
namespace {

// A pile at the volcano's edge whose whole ring lies too near the crater: its results go to a wider
// ring, away from the volcano, rather than into it.
TEST(LandingRingByTheVolcano, SendsResultsToAWiderRingRatherThanIntoTheCrater) {
  App app;
  app.AddService(std::make_unique<PhysicsWorld>());
  GameObject* volcano = app.CreateObject("Volcano");
  volcano->tag = "Sell";
  volcano->transform().SetPosition({0.f, 1.f, 0.f});
  auto* crater = volcano->AddComponent<BoxCollider>();
  crater->size = {10.f, 2.f, 10.f};
  crater->isTrigger = true;
  const glm::vec3 pile{4.f, 0.f, 0.f};
  constexpr float kClearance = 2.f;
  auto fromCrater = [](glm::vec3 p) {
    const float dx = std::max(std::abs(p.x) - 5.f, 0.f), dz = std::max(std::abs(p.z) - 5.f, 0.f);
    return std::sqrt(dx * dx + dz * dz);
  };
  for (int angle = 0; angle < 16; ++angle) {
    const float a = 2.f * 3.14159265f * static_cast<float>(angle) / 16.f;
    ASSERT_LT(fromCrater(pile + LandingRing::kRadius * glm::vec3(std::cos(a), 0.f, std::sin(a))), kClearance)
        << "the whole ring is too near";
  }
  Random::Seed(3);
  LandingRing ring(pile);
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 spot = ring.Next({kClearance, 0.f});
    EXPECT_GE(fromCrater(spot), kClearance) << spot.x << ", " << spot.z;
    EXPECT_GT(glm::distance(spot, pile), LandingRing::kRadius);
  }
}

}  // namespace
}  // namespace cb

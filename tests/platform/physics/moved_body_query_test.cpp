// Queries right after game code moved bodies, before the next step: the sphere query and rays see
// each body where it is now and never where it was, however many moved, whatever became of them.
#include <algorithm>
#include <random>
#include <set>

#include "physics_fixture.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

// The pieces found; the floor under them is always in reach.
std::set<std::string> Names(const std::vector<Collider*>& colliders) {
  std::set<std::string> names;
  for (Collider* c : colliders)
    if (c->gameObject()->name != "Floor") names.insert(c->gameObject()->name);
  return names;
}

bool RayDownHits(glm::vec3 over, const std::string& name) {
  RaycastHit hit;
  return Physics::Raycast({over + glm::vec3(0, 10, 0), {0, -1, 0}}, hit) && hit.collider->gameObject()->name == name;
}

TEST_F(PhysicsFixture, QueriesSeeABodyMovedSinceTheLastStepWhereItIsNow) {
  struct Case {
    const char* what;
    Body body;
    int moves;  // put somewhere this many times before the queries
    int steps;  // steps before the move: 0 new, 120 resting on the floor
  };
  const Case cases[] = {
      {"static, moved once", Body::Static, 1, 1},
      {"dynamic, moved once", Body::Dynamic, 1, 1},
      {"dynamic, moved three times", Body::Dynamic, 3, 1},
      {"kinematic, moved once", Body::Kinematic, 1, 1},
      {"settled on the floor, moved once", Body::Dynamic, 1, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App::Current().RemoveNow(app.Find("Piece"));
    if (!app.Find("Floor")) Floor();
    GameObject* piece = Box("Piece", {0, 0.5f, 0}, {1, 1, 1}, c.body);
    Steps(c.steps);
    const glm::vec3 old = piece->transform().Position();
    glm::vec3 now = old;
    for (int m = 1; m <= c.moves; ++m) {
      now = old + glm::vec3(3.f * static_cast<float>(m), 0, 0);
      piece->transform().SetPosition(now);
    }
    for (int round = 0; round < 2; ++round) {  // before the next step, and after it
      EXPECT_TRUE(Names(Physics::OverlapSphere(now, 0.6f)).count("Piece"));
      EXPECT_FALSE(Names(Physics::OverlapSphere(old, 0.6f)).count("Piece"));
      EXPECT_TRUE(RayDownHits(now, "Piece"));
      EXPECT_FALSE(RayDownHits(old, "Piece"));
      if (c.body == Body::Dynamic) break;  // a step lets it fall
      Steps(1);
    }
  }
}

TEST_F(PhysicsFixture, ABodyMovedThenDisabledOrRemovedIsFoundNowhere) {
  Floor();
  GameObject* off = Box("Off", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  GameObject* gone = Box("Gone", {0, 0.5f, 4}, {1, 1, 1}, Body::Dynamic);
  Steps(1);
  Physics::OverlapSphere({0, 0, 0}, 0.1f);
  off->transform().SetPosition({3, 0.5f, 0});
  gone->transform().SetPosition({3, 0.5f, 4});
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 2}, 3)), (std::set<std::string>{"Gone", "Off"}));  // both lag
  off->SetActive(false);
  app.Remove(gone);
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 2}, 3)), (std::set<std::string>{}));
  EXPECT_FALSE(RayDownHits({3, 0, 0}, "Off"));
  off->SetActive(true);  // back in the world where it is now
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 0}, 0.6f)), (std::set<std::string>{"Off"}));
  Steps(1);
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 0}, 0.6f)), (std::set<std::string>{"Off"}));
}

// Many boxes, a random share of them moved (more than are ever tested one by one), queried at
// random: the same answer as plain geometry on where the boxes are now.
TEST_F(PhysicsFixture, ManyMovedBodiesGiveTheSameAnswersAsPlainGeometry) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-10.f, 10.f), size(0.3f, 1.5f);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 200; ++i)
    boxes.push_back(Box("B" + std::to_string(i), {across(random), across(random) * 0.2f, across(random)},
                        glm::vec3(size(random), size(random), size(random)), i % 2 ? Body::Kinematic : Body::Static));
  Steps(1);
  auto expected = [&](glm::vec3 centre, float radius) {
    std::set<std::string> names;
    for (GameObject* b : boxes) {
      const glm::vec3 half = b->GetComponent<BoxCollider>()->size * 0.5f;
      const glm::vec3 p = b->transform().Position();
      const glm::vec3 closest = glm::clamp(centre, p - half, p + half);
      if (glm::dot(closest - centre, closest - centre) <= radius * radius) names.insert(b->name);
    }
    return names;
  };
  for (int round = 0; round < 20; ++round) {
    const int moving = round % 2 ? 10 : 60;
    for (int m = 0; m < moving; ++m)
      boxes[random() % boxes.size()]->transform().SetPosition({across(random), across(random) * 0.2f, across(random)});
    for (int q = 0; q < 10; ++q) {
      const glm::vec3 centre(across(random), 0.f, across(random));
      const float radius = 0.5f + size(random) * 2.f;
      EXPECT_EQ(Names(Physics::OverlapSphere(centre, radius)), expected(centre, radius)) << "round " << round;
    }
    if (round % 3 == 0) Steps(1);
  }
}

}  // namespace
}  // namespace cb

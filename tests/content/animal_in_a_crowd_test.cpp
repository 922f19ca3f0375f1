// On the board, an animal penned in by pieces stops shuffling about among them: it waits, its body
// comes to rest like the pieces round it, and they stay at rest. One buried under a piece stands
// still under it and walks off once it is uncovered.
#include <gtest/gtest.h>

#include <vector>

#include "content/content_service.h"
#include "game/creatures/animal.h"
#include "installed_game_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

constexpr int kCampfire = 8;  // a unit box
constexpr int kRabbit = 9;

// Puts pieces and animals on the real board and watches them over simulated time, 60 steps to the
// second.
class AnimalInACrowd : public InstalledGameFixture {
 protected:
  AnimalInACrowd() : InstalledGameFixture(5) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step();
  }
  // The quaternion takes w first, so this is no rotation: pieces arrive upright.
  GameObject* Drop(int elementIndex, glm::vec3 at) {
    const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(elementIndex);
    EXPECT_NE(tmpl, nullptr);
    return app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
  }
  bool Settled(const GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  // Initialised after the base class but before the constructor body loads the scene, so the
  // service must already be there once the base is built.
  PhysicsWorld* world = app.Service<PhysicsWorld>();
};

TEST_F(AnimalInACrowd, APennedAnimalWaitsAndItsBodyRestsWithThePiecesRoundIt) {
  const glm::vec3 centre{-4.f, 0.f, 3.f};
  std::vector<GameObject*> pen;
  // A 3 by 3 grid without its middle: eight unit boxes one unit apart, so they touch. Along x the
  // middle gap runs from -4.5 to -3.5, which leaves the rabbit no way out.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dz = -1; dz <= 1; ++dz)
      if (dx != 0 || dz != 0) pen.push_back(Drop(kCampfire, centre + glm::vec3(dx, 0.25f, dz)));
  GameObject* rabbit = Drop(kRabbit, centre + glm::vec3(0.f, 0.5f, 0.f));
  Animal* animal = rabbit->GetComponent<Animal>();
  ASSERT_NE(animal, nullptr);
  Step(180);  // three seconds
  EXPECT_TRUE(animal->IsResting()) << "boxed in, it waits";
  EXPECT_TRUE(Settled(rabbit)) << "and costs nothing while it does";
  for (const GameObject* piece : pen) EXPECT_TRUE(Settled(piece)) << "the pen stays at rest";
  // Measured only after the wait, so the drop into the pen does not count as movement.
  const glm::vec3 at = rabbit->transform().Position();
  Step(60);
  EXPECT_LT(glm::distance(rabbit->transform().Position(), at), 0.01f);
}

TEST_F(AnimalInACrowd, AnAnimalUnderAPieceStandsAndWalksAgainOnceUncovered) {
  const glm::vec3 centre{-4.f, 0.f, 3.f};
  GameObject* rabbit = Drop(kRabbit, centre + glm::vec3(0.f, 0.5f, 0.f));
  // Starts 0.7 above the rabbit's own starting height and falls onto it.
  GameObject* lid = Drop(kCampfire, centre + glm::vec3(0.f, 1.2f, 0.f));  // just above its back
  Animal* animal = rabbit->GetComponent<Animal>();
  ASSERT_NE(animal, nullptr);
  Step(120);  // two seconds
  ASSERT_TRUE(animal->IsBuried()) << "the piece lies on it";
  EXPECT_FALSE(animal->IsResting()) << "it is not boxed in: only held down";
  const glm::vec3 at = rabbit->transform().Position();
  Step(60);
  EXPECT_LT(glm::distance(rabbit->transform().Position(), at), 0.01f) << "buried, it does not walk";
  EXPECT_TRUE(Settled(rabbit)) << "it rests with what lies on it";
  EXPECT_TRUE(Settled(lid));

  app.Remove(lid);
  // A second to get going; the distance is measured over the next one.
  Step(60);
  EXPECT_FALSE(animal->IsBuried());
  const glm::vec3 from = rabbit->transform().Position();
  Step(60);
  const glm::vec3 got = rabbit->transform().Position() - from;
  // Height is left out, so a hop or a drop does not pass for walking.
  EXPECT_GT(glm::length(glm::vec2(got.x, got.z)), 1.f) << "uncovered, it walks off";
}

// The counterpart to the two tests above: with nothing round it, the animal must not wait. Each
// second is measured from its own starting point, so a rabbit that walks off once and then stops
// fails, as does one that only shuffles on the spot.
TEST_F(AnimalInACrowd, AnAnimalOnTheOpenBoardWalksOn) {
  GameObject* rabbit = Drop(kRabbit, {-4.f, 0.5f, 3.f});
  Animal* animal = rabbit->GetComponent<Animal>();
  ASSERT_NE(animal, nullptr);
  Step(30);
  for (int second = 0; second < 3; ++second) {
    const glm::vec3 from = rabbit->transform().Position();
    Step(60);
    const glm::vec3 got = rabbit->transform().Position() - from;
    EXPECT_FALSE(animal->IsBuried());
    EXPECT_GT(glm::length(glm::vec2(got.x, got.z)), 1.f) << "second " << second;
  }
}

}  // namespace
}  // namespace cb

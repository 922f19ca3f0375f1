// On the board, an animal penned in by pieces stops shuffling about among them: it waits, its body
// comes to rest like the pieces round it, and they stay at rest.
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

class AnimalInACrowd : public InstalledGameFixture {
 protected:
  AnimalInACrowd() : InstalledGameFixture(5) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step();
  }
  GameObject* Drop(int elementIndex, glm::vec3 at) {
    const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(elementIndex);
    EXPECT_NE(tmpl, nullptr);
    return app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
  }
  bool Settled(const GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  PhysicsWorld* world = app.Service<PhysicsWorld>();
};

TEST_F(AnimalInACrowd, APennedAnimalWaitsAndItsBodyRestsWithThePiecesRoundIt) {
  const glm::vec3 centre{-4.f, 0.f, 3.f};
  std::vector<GameObject*> pen;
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
  const glm::vec3 at = rabbit->transform().Position();
  Step(60);
  EXPECT_LT(glm::distance(rabbit->transform().Position(), at), 0.01f);
}

}  // namespace
}  // namespace cb

// An animal boxed in on every side stands and waits instead of pressing against what pens it in, and
// after a while looks for a way out again; one with room to walk never stops.
#include <gtest/gtest.h>

#include <vector>

#include "creatures_fixture.h"
#include "platform/render/animator.h"

namespace cb::testing {
namespace {

class AnimalBoxedIn : public CreaturesTest {
 protected:
  glm::vec3 Flat(const Animal* a) const {
    const glm::vec3 p = a->transform().Position();
    return {p.x, 0.f, p.z};
  }
  bool Walks(const Animal* a) const { return a->gameObject()->GetComponent<Animator>()->GetBool("Walk"); }
  // Four walls round the origin, their inner faces 0.4 from it: room for a step or two at most.
  void Pen() {
    const glm::vec3 sides[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
    for (const glm::vec3& c : sides) {
      GameObject* wall = app.CreateObject("Wall");
      wall->transform().SetPosition(c);
      wall->AddComponent<BoxCollider>()->size = c.x != 0.f ? glm::vec3(0.2f, 1.f, 2.f) : glm::vec3(2.f, 1.f, 0.2f);
      walls.push_back(wall);
    }
  }
  // Frames until the animal waits, at most `limit`.
  int FramesUntilResting(Animal* a, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (a->IsResting()) return i;
      Frame();
    }
    return limit;
  }
  std::vector<GameObject*> walls;
};

TEST_F(AnimalBoxedIn, PennedInItStandsStillAndAfterAWhileWalksOffOnceThereIsRoom) {
  Pen();
  Animal* a = SpawnAnimal({0, 0, 0});
  const int waited = FramesUntilResting(a, 40);
  ASSERT_TRUE(a->IsResting()) << "still shuffling about after five seconds";
  EXPECT_LE(waited * kDt, 2.f * a->boxedInSeconds + kDt) << "it gives up within a stretch or two";
  EXPECT_FALSE(Walks(a)) << "it stands";
  const glm::vec3 at = Flat(a);
  Frames(8);
  // Walking it would cover two units; waiting, only the walls' push out of its last step moves it.
  EXPECT_LT(glm::length(Flat(a) - at), 0.1f) << "waiting, it does not press against the walls";

  for (GameObject* wall : walls) Remove(wall);
  const int maxWait = static_cast<int>(1.5f * a->restSeconds / kDt) + 2;
  for (int i = 0; i < maxWait && a->IsResting(); ++i) Frame();
  EXPECT_FALSE(a->IsResting()) << "it waits for a while, not for ever";
  Frames(16);
  EXPECT_GT(glm::length(Flat(a) - at), 1.f) << "with room around it, it walks off";
  EXPECT_TRUE(Walks(a));
}

TEST_F(AnimalBoxedIn, WithRoomToWalkItNeverStops) {
  Animal* a = SpawnAnimal({0, 0, 0});
  for (int i = 0; i < 80; ++i) {  // ten seconds
    Frame();
    ASSERT_FALSE(a->IsResting()) << "frame " << i;
  }
}

TEST_F(AnimalBoxedIn, OneTakenUpWhileWaitingSetsOffAtOnceWhenLetGo) {
  Pen();
  Animal* a = SpawnAnimal({0, 0, 0});
  FramesUntilResting(a, 40);
  ASSERT_TRUE(a->IsResting());
  a->draggable->isDragging = true;  // carried off
  for (GameObject* wall : walls) Remove(wall);
  Frame();
  EXPECT_FALSE(a->IsResting());
  a->draggable->isDragging = false;
  const glm::vec3 at = Flat(a);
  Frame();
  EXPECT_NE(Flat(a), at);
  EXPECT_TRUE(Walks(a));
}

}  // namespace
}  // namespace cb::testing

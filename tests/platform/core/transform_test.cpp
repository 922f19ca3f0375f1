/*
 * Moves small parent and child hierarchies of an App and checks the resulting world positions,
 * directions and change counts. Positions are compared through Near, since rotations leave
 * rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/app.h"

namespace cb {
namespace {

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
  App app;
  GameObject* parent = app.CreateObject("parent");
  GameObject* child = app.CreateObject("child");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
  // The world offset (0, 0, 1) from the parent is (-1, 0, 0) in the parent's turned axes, so
  // keeping the old local values on reparenting would move the child.
  child->transform().SetPosition({10, 0, 1});
  child->SetParent(parent);
  EXPECT_TRUE(Near(child->transform().Position(), {10, 0, 1}));
  parent->transform().Translate({0, 5, 0}, Space::World);
  EXPECT_TRUE(Near(child->transform().Position(), {10, 5, 1}));
  EXPECT_EQ(parent->FindChild("child"), child);
}

TEST(Transform, LookAtTurnsForwardTowardTheTarget) {
  App app;
  Transform& t = app.CreateObject("eye")->transform();
  t.SetPosition({0, 10, -10});
  t.LookAt({0, 0, 0});
  // Target minus eye: (0, 0, 0) - (0, 10, -10).
  EXPECT_TRUE(Near(t.Forward(), glm::normalize(glm::vec3(0, -10, 10))));
  EXPECT_GT(t.Up().y, 0.f);
}

TEST(Transform, ChangeCountGrowsWithParentMoves) {
  App app;
  GameObject* parent = app.CreateObject("parent");
  GameObject* child = app.CreateObject("child", parent);
  uint64_t before = child->transform().ChangeCount();
  parent->transform().SetPosition({1, 2, 3});
  // The child's own local position is untouched; a parent's move must count too, because it moves
  // the child in the world.
  EXPECT_GT(child->transform().ChangeCount(), before);
}

}  // namespace
}  // namespace cb

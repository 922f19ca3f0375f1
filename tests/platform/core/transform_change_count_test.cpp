#include <gtest/gtest.h>

#include "platform/core/app.h"

namespace cb {

// Physics tells game moves from its own by comparing counts: a new parent must never bring one back.
TEST(TransformChangeCount, OnlyGrowsAcrossAChangeOfParent) {
  App app;
  GameObject* busy = app.CreateObject("Busy");
  for (int i = 0; i < 5; ++i) busy->transform().SetPosition(glm::vec3(static_cast<float>(i)));
  GameObject* quiet = app.CreateObject("Quiet");
  GameObject* child = app.CreateObject("Child");
  child->SetParent(busy, false);
  const uint64_t before = child->transform().ChangeCount();
  const uint64_t allBefore = Transform::ChangeCountOfAll();
  child->SetParent(quiet, false);
  EXPECT_GT(child->transform().ChangeCount(), before);
  EXPECT_GT(Transform::ChangeCountOfAll(), allBefore);
}

}  // namespace cb

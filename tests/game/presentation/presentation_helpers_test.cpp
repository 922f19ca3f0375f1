/*
 * Checks the small components that dress up the scene: labels and rings that face the camera,
 * effects that expire, and text whose spaces must not break. Each test attaches a component to a
 * fresh object, runs frames of a sixtieth of a second and reads the transform, line, text or
 * handle afterwards. The frame between adding a component and checking it matters, since the
 * components do their first work there.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/presentation/billboard.h"
#include "game/presentation/billboard_line_renderer_circle.h"
#include "game/presentation/destroy_after_time.h"
#include "game/presentation/non_breaking_space_text.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// Gives each test its own app with one tagged main camera, above and behind the origin and looking
// down at it, so that facing the camera differs visibly from an unturned object.
class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cameraObject = app.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->transform().SetPosition({0.f, 12.f, -16.f});
    cameraObject->transform().LookAt({0.f, 0.f, 0.f});
  }
  void Frame() { app.Frame(1.f / 60.f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  glm::vec3 CameraForward() const { return cameraObject->transform().Forward(); }
  void TurnCamera() { cameraObject->transform().LookAt({10.f, 0.f, 5.f}); }
  // Compares by component with a small tolerance, because directions built from rotations carry
  // float rounding.
  static void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }

  App app;
  GameObject* cameraObject = nullptr;
};

TEST_F(PresentationTest, BillboardLooksTheWayTheCameraLooks) {
  GameObject* label = app.CreateObject("Label");
  label->transform().SetPosition({3.f, 1.f, 2.f});
  label->AddComponent<Billboard>();
  Frame();
  ExpectNear(label->transform().Forward(), CameraForward());
}

TEST_F(PresentationTest, BillboardFollowsATurningCameraOnlyWhenAlwaysUpdating) {
  GameObject* once = app.CreateObject("Once");
  once->AddComponent<Billboard>();
  GameObject* always = app.CreateObject("Always");
  always->AddComponent<Billboard>()->alwaysUpdate = true;
  Frame();
  // Copied before the camera turns: the one-time billboard must still match this old direction,
  // while the updating one must match the new one.
  const glm::vec3 first = CameraForward();

  TurnCamera();
  Frame();
  ExpectNear(once->transform().Forward(), first);
  ExpectNear(always->transform().Forward(), CameraForward());
}

TEST_F(PresentationTest, CircleWithTheDefaultsIsAClosedBlackRingOfFiftySegments) {
  GameObject* ring = app.CreateObject("Ring");
  auto* circle = ring->AddComponent<BillboardLineRendererCircle>();
  Frame();
  LineRenderer* line = ring->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(circle->_lineRenderer.Get(), line);
  // Fifty segments need 51 points, because the last point repeats the first to close the ring.
  ASSERT_EQ(line->positionCount(), 51);
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_FLOAT_EQ(line->startWidth, 0.01f);
  EXPECT_FLOAT_EQ(line->endWidth, 0.01f);
  for (const glm::vec3& p : line->points) {
    EXPECT_NEAR(glm::length(p), 0.5f, 1e-5f);
    EXPECT_EQ(p.z, 0.f);
  }
  ExpectNear(line->points.front(), line->points.back());
  // Point 25 of 50 segments is half a turn, so it lies on the negative x axis at the radius of
  // 0.5.
  ExpectNear(line->points[25], {-0.5f, 0.f, 0.f});
  ASSERT_EQ(line->materials.size(), 1u);
  EXPECT_EQ(line->materials[0].shader, Material::kUnlitColorShader);
  EXPECT_EQ(line->DrawColor(), glm::vec4(0.f, 0.f, 0.f, 1.f));
}

TEST_F(PresentationTest, CircleKeepsAnAuthoredLineAndOnlyTurns) {
  GameObject* ring = app.CreateObject("Ring");
  ring->transform().SetPosition({2.f, 0.f, 3.f});
  auto* authored = ring->AddComponent<LineRenderer>();
  authored->points = {{0, 0, 0}, {1, 0, 0}};
  authored->startWidth = 0.3f;
  ring->AddComponent<BillboardLineRendererCircle>();
  Frame();
  EXPECT_EQ(ring->GetComponents<LineRenderer>().size(), 1u);
  // Two points and a width of 0.3 are unlike the defaults of 51 and 0.01, so a rebuilt line would
  // show at once.
  EXPECT_EQ(authored->positionCount(), 2);
  EXPECT_EQ(authored->startWidth, 0.3f);
  // Turned to the camera and then about its own up: the ring's face looks away from the camera.
  const glm::vec3 away = glm::normalize(ring->transform().Position() - cameraObject->transform().Position());
  ExpectNear(ring->transform().Forward(), away);
}

TEST_F(PresentationTest, ReinitializeRebuildsTheLineFromTheCurrentFields) {
  GameObject* ring = app.CreateObject("Ring");
  ring->AddComponent<LineRenderer>()->points = {{0, 0, 0}, {1, 0, 0}};
  auto* circle = ring->AddComponent<BillboardLineRendererCircle>();
  Frame();
  circle->numSegments = 8;
  circle->radius = 2.f;
  // Width is given in hundredths of a unit: 5 becomes a line width of 0.05, just as the default
  // line comes out at 0.01.
  circle->width = 5.f;
  circle->Reinitialize();
  // The authored line with its two points is replaced or refilled, not joined by a second one; 8
  // segments then give 9 points.
  ASSERT_EQ(ring->GetComponents<LineRenderer>().size(), 1u);
  LineRenderer* line = ring->GetComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 9);
  EXPECT_NEAR(glm::length(line->points[3]), 2.f, 1e-5f);
  EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
}

TEST_F(PresentationTest, EffectRemovesItselfAfterItsTimeOfScaledTime) {
  GameObject* puff = app.CreateObject("Puff");
  puff->AddComponent<DestroyAfterTime>()->destroyTime = 0.5f;
  Ref<GameObject> handle(puff);
  // 25 frames are about 0.42 seconds, just short of the 0.5 set. The 60 stopped frames must add
  // nothing, and the last 10 bring the total to about 0.58.
  Frames(25);
  EXPECT_TRUE(handle);
  Time::timeScale = 0.f;
  Frames(60);
  EXPECT_TRUE(handle);
  // The scale is static and outlives this test's app, so it has to be back at 1 for the tests that
  // follow.
  Time::timeScale = 1.f;
  Frames(10);
  EXPECT_FALSE(handle);
}

TEST_F(PresentationTest, LabelSpacesBecomeNoBreakSpaces) {
  GameObject* object = app.CreateObject("Label");
  auto* label = object->AddComponent<Text>("Build A House");
  object->AddComponent<NonBreakingSpaceText>();
  Frame();
  EXPECT_EQ(label->text(), "Build\u00A0A\u00A0House");

  label->SetText("A B C");
  // No frame runs between setting the text and reading it, so the replacement has to happen as the
  // text is set.
  EXPECT_EQ(label->text(), "A\u00A0B\u00A0C");
  // Text without spaces comes through unchanged, including its multibyte characters.
  label->SetText("第1天");
  EXPECT_EQ(label->text(), "第1天");
}

}  // namespace
}  // namespace cb

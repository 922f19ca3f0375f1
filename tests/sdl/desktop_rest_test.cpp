// The desktop loop rests over a still picture: it stops drawing what is on the screen already, and
// draws again on the first frame that would look different.
#include <gtest/gtest.h>

#include "platform/core/idle_detector.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdl/scene_renderer.h"
#include "sdl/desktop_fixture.h"

namespace cb::test {
namespace {

class DesktopRestTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (!runtime) return;
    OpenBoardWithCamera();
    rock = app->CreateObject("rock");
    rock->transform().SetPosition({0.f, 0.65f, 0.f});
    rock->AddComponent<MeshRenderer>("rock", Material(Material::kStandardShader, {0.5f, 0.5f, 0.5f, 1.f}));
  }
  // Long enough without input for the loop to rest.
  void StandStill() {
    for (int i = 0; i < 45; ++i) runtime->Frame(1.f / 60.f);
  }
  GameObject* rock = nullptr;
};

TEST_F(DesktopRestTest, AStillPictureRestsAndIsNotDrawnAgainUntilSomethingMoves) {
  StandStill();
  EXPECT_TRUE(runtime->resting());
  runtime->Frame(1.f / 60.f);
  EXPECT_TRUE(runtime->renderer().skippedDraw()) << "the board on the screen is this frame's already";

  rock->transform().SetPosition({1.f, 0.65f, 0.f});
  runtime->Frame(1.f / 60.f);
  EXPECT_FALSE(runtime->renderer().skippedDraw()) << "the first frame that differs is drawn";
  EXPECT_FALSE(runtime->resting());
}

// A picture asked for while resting is drawn in full, not read from a kept frame buffer.
TEST_F(DesktopRestTest, AScreenshotWhileRestingShowsTheBoard) {
  StandStill();
  ASSERT_TRUE(runtime->resting());
  DrawFrame();
  glm::vec2 at(app->FindObjectOfType<Camera>()->WorldToScreenPoint(rock->transform().Position()));
  glm::vec3 onRock = Pixel(at.x, at.y), sky = Pixel(5.f, 5.f);
  EXPECT_GT(glm::length(onRock - sky), 0.15f) << shotPath;
  EXPECT_FALSE(runtime->renderer().skippedDraw());
}

}  // namespace
}  // namespace cb::test

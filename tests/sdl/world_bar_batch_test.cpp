// The bars over the board drawn as quads of their own (WorldBarBatch) make the picture ImGui made
// of them: the same pixels, in the same order with the labels and marks painted among them.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "content/game_setup.h"
#include "game/creatures/human.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"
#include "platform/sdl/ui_painter.h"
#include "sdl/game_desktop_fixture.h"

namespace cb::test {
namespace {

class WorldBarBatchTest : public GameDesktopFixture {
 protected:
  // A world canvas over the board with a bar and, over it, a label: the label must stay on top of
  // the bar under it, and a bar drawn after it (the second canvas) on top of the label.
  void AddBarUnderLabel(glm::vec3 at, float valueShare, int order) {
    GameObject* canvas = CreateWorldCanvasTemplate(*app, "Test Bar", nullptr, {3.f, 0.6f}, order);
    Slider* slider = AddWorldBar(*app, *canvas, {0.2f, 0.8f, 0.3f, 1.f});
    Text* label = AddWorldLabel(*app, *canvas, "Label", "标签 Label", 0.5f);
    label->color = {1.f, 1.f, 1.f, 1.f};
    GameObject* shown = app->Clone(*canvas, at, glm::quat(Camera::main()->transform().Rotation()));
    shown->GetComponentInChildren<Slider>()->SetValue(valueShare * slider->maxValue());
  }

  std::vector<unsigned char> Draw(bool batch) {
    runtime->painter().batchBars = batch;
    DrawFrame();
    return pixels;
  }
};

TEST_F(WorldBarBatchTest, BarsDrawnAsQuadsMatchImGuisPictureInTheSameOrder) {
  // Hurt villagers show their health bars, half empty.
  std::vector<Human*> villagers = app->FindObjectsOfType<Human>();
  ASSERT_FALSE(villagers.empty());
  for (Human* villager : villagers) villager->ChangeHealth(-(villager->health / 2));
  AddBarUnderLabel({0.f, 1.f, 0.f}, 0.6f, 0);
  AddBarUnderLabel({0.8f, 1.05f, 0.2f}, 0.3f, 1);  // over the first one's label
  Time::timeScale = 0.f;  // nothing moves between the two pictures
  for (int i = 0; i < 3; ++i) runtime->Frame(1.f / 60.f);

  std::vector<unsigned char> byImGui = Draw(false);
  const int imguiVertices = runtime->lastFrameTimes().interfaceVertices;
  EXPECT_EQ(runtime->painter().stats().batchedRects, 0);
  std::vector<unsigned char> batched = Draw(true);
  const int batchedRects = runtime->painter().stats().batchedRects;
  ASSERT_EQ(byImGui.size(), batched.size());

  // Each bar is a track and a fill, each with its dark rim: four rectangles.
  EXPECT_GE(batchedRects, 4 * (static_cast<int>(villagers.size()) + 2));
  EXPECT_LT(runtime->lastFrameTimes().interfaceVertices, imguiVertices - 8 * batchedRects)
      << "ImGui no longer draws the bars";
  // The same picture: a pixel may differ only where a rounded corner's edge falls (ImGui cuts the
  // corners with a few straight segments, the batch with the arc itself), one a corner at most. A
  // label under a bar it should cover, or a bar left out, differs in hundreds.
  int differing = 0, barPixels = 0;
  for (size_t i = 0; i < batched.size(); i += 3) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(batched[i + c]) - int(byImGui[i + c])));
    differing += most > 24 ? 1 : 0;
    barPixels += (batched[i + 1] > batched[i] + 60 && batched[i + 1] > batched[i + 2] + 60) ? 1 : 0;  // green fill
  }
  EXPECT_GT(barPixels, 500) << "the test's bars are on the screen; " << shotPath;
  EXPECT_LT(differing, 4 * batchedRects) << shotPath;
  Time::timeScale = 1.f;
}

}  // namespace
}  // namespace cb::test

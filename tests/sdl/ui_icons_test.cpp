// The interface's sprites are drawn as icons: every sprite the game scene names has a drawing, and
// each drawing is a shape, neither blank nor a filled block.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_setup.h"
#include "game/goals/task_list_ui.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/store/preference_store.h"
#include "platform/sdl/ui_icons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "sdl/desktop_fixture.h"

namespace cb::test {
namespace {

// Sprites the painter draws in a way of its own: round knobs.
bool IsRound(const std::string& sprite) { return sprite.find("knob") != std::string::npos || sprite.find("circle") != std::string::npos; }

TEST(UiIcons, EverySpriteTheGameSceneNamesHasADrawing) {
  App app;
  GameOptions options;
  options.prefsStore = MakeMemoryPreferenceStore();
  InstallGame(app, std::move(options));
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  std::set<std::string> named;
  for (const auto& object : app.ActiveScene().Objects())
    for (const Image* image : object->GetComponents<Image>())
      if (!image->sprite.empty()) named.insert(image->sprite);
  auto* manager = app.Find("Manager")->GetComponent<GameManager>();
  named.insert(manager->timeButtonSpritesArray.begin(), manager->timeButtonSpritesArray.end());
  auto* tasks = app.FindObjectOfType<TaskListUI>(true);
  ASSERT_NE(tasks, nullptr);
  named.insert(tasks->checkedSprite);
  named.insert(tasks->uncheckedSprite);
  EXPECT_GE(named.size(), 15u) << "faces, boxes and the buttons' icons";
  for (const std::string& sprite : named)
    EXPECT_TRUE(IsIcon(sprite) || IsButtonFace(sprite) || IsRound(sprite)) << sprite << " would be a blank rectangle";
}

class UiIconsDrawn : public DesktopFixture {};

TEST_F(UiIconsDrawn, EachIconIsAShapeInItsSquare) {
  GameObject* root = app->CreateObject("Canvas");
  root->AddComponent<Canvas>()->referenceResolution = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  GameObject* backdrop = app->CreateObject("Backdrop", root);
  backdrop->AddComponent<RectTransform>()->Stretch();
  backdrop->AddComponent<Image>()->color = {0.f, 0.f, 0.f, 1.f};
  constexpr float kSide = 100.f, kPitch = 130.f;
  const std::vector<std::string>& icons = KnownIcons();
  auto centreOf = [&](size_t i) {
    return glm::vec2(80.f + kPitch * static_cast<float>(i % 9), 80.f + kPitch * static_cast<float>(i / 9));
  };
  for (size_t i = 0; i < icons.size(); ++i) {
    GameObject* o = app->CreateObject(icons[i], root);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.f, 1.f);
    rt->sizeDelta = {kSide, kSide};
    rt->anchoredPosition = {centreOf(i).x - kSide / 2, -(centreOf(i).y - kSide / 2)};
    auto* image = o->AddComponent<Image>();
    image->sprite = icons[i];
    image->color = {1.f, 1.f, 1.f, 1.f};
  }
  DrawFrame();
  // Icons are white on the black backdrop; the speed faces are dark on their white button. Either
  // way a drawing has both light and dark in its square.
  for (size_t i = 0; i < icons.size(); ++i) {
    int light = 0, dark = 0, all = 0;
    glm::vec2 c = centreOf(i);
    for (float y = c.y - kSide / 2; y < c.y + kSide / 2; y += 2.f)
      for (float x = c.x - kSide / 2; x < c.x + kSide / 2; x += 2.f) {
        ++all;
        float r = Pixel(x, y).r;
        light += r > 0.7f ? 1 : 0;
        dark += r < 0.3f ? 1 : 0;
      }
    EXPECT_GT(light, all / 20) << icons[i] << " is blank: " << shotPath;
    EXPECT_GT(dark, all / 20) << icons[i] << " is a plain rectangle: " << shotPath;
  }
}

}  // namespace
}  // namespace cb::test

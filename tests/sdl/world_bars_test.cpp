// The bars over board objects, as the player sees them: the progress bar above a running
// combination and the villagers' health bars, on the real game scene.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/crafting/element_combiner.h"
#include "game/creatures/human.h"
#include "platform/core/ray.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/slider.h"
#include "sdl/game_desktop_fixture.h"

namespace cb::test {
namespace {

constexpr int kVillager = 0, kTree = 1, kChopRecipe = 0;

bool Red(glm::vec3 c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
bool Green(glm::vec3 c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool Dark(glm::vec3 c) { return std::max({c.r, c.g, c.b}) < 0.35f; }

class WorldBarsTest : public GameDesktopFixture {
 protected:
  void SetUp() override {
    GameDesktopFixture::SetUp();
    camera = Camera::main();
  }
  std::vector<Element*> OfKind(int index) {
    std::vector<Element*> found;
    for (Element* e : app->FindObjectsOfType<Element>())
      if (e->elementIndex == index) found.push_back(e);
    return found;
  }
  float PixelsPerUnit() const { return static_cast<float>(Screen::height) / (2.f * camera->orthographicSize); }
  // The share of the pixels along a bar's middle row, between its ends, that pass `test`.
  template <class Test>
  float ShareAlong(glm::vec2 centre, float halfWidth, float from, float to, Test test) const {
    int hits = 0, all = 0;
    for (float t = from; t <= to; t += 0.02f, ++all)
      if (test(Pixel(centre.x - halfWidth + 2.f * halfWidth * t, centre.y))) ++hits;
    return static_cast<float>(hits) / static_cast<float>(std::max(all, 1));
  }

  Camera* camera = nullptr;
};

TEST_F(WorldBarsTest, ProgressBarFacesTheCameraAndFillsFromTheLeft) {
  std::vector<Element*> villagers = OfKind(kVillager), trees = OfKind(kTree);
  ASSERT_FALSE(villagers.empty());
  ASSERT_FALSE(trees.empty());
  ElementCombiner* combiner = ElementCombiner::Instance.Get();
  ASSERT_NE(combiner, nullptr);
  glm::vec3 centre = trees[0]->transform().Position();
  combiner->StartCombinationProcess({villagers[0], trees[0]}, kChopRecipe, centre);
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  Frames(100);  // a third of the six seconds
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  Slider* slider = combiner->activeCombinations[0]->slider.Get();
  ASSERT_NE(slider, nullptr);
  ASSERT_GT(slider->value(), 0.15f);
  ASSERT_LT(slider->value(), 0.6f);
  DrawFrame();

  // 1.5 units wide, 3 units above the ingredients, square to the view.
  glm::vec2 at(camera->WorldToScreenPoint(centre + glm::vec3(0.f, 3.f, 0.f)));
  float half = 0.75f * PixelsPerUnit();
  float filled = slider->value();
  EXPECT_GT(ShareAlong(at, half, 0.04f, filled - 0.06f, Green), 0.9f) << "fill on the left; " << shotPath;
  EXPECT_GT(ShareAlong(at, half, filled + 0.06f, 0.96f, Dark), 0.9f) << "track on the right; " << shotPath;
  EXPECT_FALSE(Green(Pixel(at.x - half * 1.15f, at.y))) << "no wider than the bar";
}

TEST_F(WorldBarsTest, HealthBarsFaceTheCameraWhicheverWayTheVillagerTurns) {
  std::vector<Human*> villagers = app->FindObjectsOfType<Human>();
  ASSERT_GE(villagers.size(), 3u);
  // Side on, the bar would show its edge; turned to the camera, its back (the health running
  // from the right). A bar shows only while its villager is hurt, fighting, carried or hovered:
  // the first one fights at full health, the second is hurt so that its bar is partly empty, the
  // third stands at full health and shows none.
  struct Case {
    float turnDegrees;
    bool hurt;
    bool fighting;
  };
  const Case cases[] = {{90.f, false, true}, {180.f, true, false}, {0.f, false, false}};
  for (size_t i = 0; i < 3; ++i) {
    villagers[i]->transform().SetRotation(glm::angleAxis(glm::radians(cases[i].turnDegrees), glm::vec3(0, 1, 0)));
    if (cases[i].hurt) villagers[i]->ChangeHealth(-(villagers[i]->health / 2));
    if (cases[i].fighting) villagers[i]->SetInBattle(true);
  }
  // Where the third one's bar would be there is only grass (the berries beside the start are red).
  const Ray down = camera->ScreenPointToRay({0.7f * Screen::width, 0.75f * Screen::height});
  const glm::vec3 from = villagers[2]->transform().Position();
  villagers[2]->transform().SetPosition(down.At((from.y - down.origin.y) / down.direction.y));
  Frames(2);
  DrawFrame();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].turnDegrees);
    GameObject* bar = villagers[i]->gameObject()->FindChild(Human::kHealthBarName);
    ASSERT_NE(bar, nullptr);
    Slider* slider = bar->GetComponentInChildren<Slider>(true);
    ASSERT_NE(slider, nullptr);
    float full = slider->value() / slider->maxValue();
    ASSERT_GT(full, 0.3f);
    glm::vec2 at(camera->WorldToScreenPoint(bar->transform().Position()));
    float half = 0.6f * PixelsPerUnit();
    if (!cases[i].hurt && !cases[i].fighting) {
      EXPECT_LT(ShareAlong(at, half, 0.05f, 0.95f, Red), 0.1f) << "no bar at full health; " << shotPath;
      continue;
    }
    EXPECT_GT(ShareAlong(at, half, 0.05f, full - 0.08f, Red), 0.9f) << "health from the left; " << shotPath;
    if (full < 0.9f) {
      EXPECT_LT(ShareAlong(at, half, full + 0.08f, 0.95f, Red), 0.1f) << "empty on the right";
    }
    EXPECT_FALSE(Red(Pixel(at.x, at.y - 0.3f * PixelsPerUnit()))) << "a thin bar, not a tall box";
  }
}

}  // namespace
}  // namespace cb::test

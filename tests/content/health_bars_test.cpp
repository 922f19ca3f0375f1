// When the shipped villagers' and animals' health bars show, in the real game scene, driven through
// the pointer (mouse and touch) as a player would: only while the creature is hurt, fighting,
// carried or under the mouse; hidden at full health at rest, while the bar still follows the health.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content_service.h"
#include "game/board/draggable_object.h"
#include "game/creatures/animal.h"
#include "game/creatures/health_bar_reveal.h"
#include "game/creatures/human.h"
#include "installed_game_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

constexpr int kVillager = 0, kRabbit = 9, kBoar = 13;

class HealthBarsTest : public InstalledGameFixture, public ::testing::WithParamInterface<int> {
 protected:
  HealthBarsTest() : InstalledGameFixture(3) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    input = app.Service<InputSystem>();
    Step(2);
  }

  GameObject* Place(int kind, glm::vec3 at) {
    const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(kind);
    GameObject* piece = app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
    if (Animal* animal = piece->GetComponent<Animal>()) animal->moveSpeed = 0.f;  // stays under the pointer
    Step(2);
    return piece;
  }
  static GameObject* Bar(GameObject* creature) { return creature->FindChild(Human::kHealthBarName); }
  static Slider* SliderOf(GameObject* creature) { return Bar(creature)->GetComponentInChildren<Slider>(true); }
  static bool Shown(GameObject* creature) { return Bar(creature)->activeSelf(); }

  glm::vec2 ScreenOf(GameObject* piece) const {
    return glm::vec2(Camera::main()->WorldToScreenPoint(piece->transform().Position()));
  }
  // Grass at the near right of the start board, far from every piece the test places.
  glm::vec2 Elsewhere() const { return {0.75f * Screen::width, 0.85f * Screen::height}; }

  void MouseTo(glm::vec2 at, int button = -1, bool down = false) {
    input->QueuePointerMove(at);
    if (button >= 0) input->QueuePointerButton(button, down);
    Step();
  }
  void Touch(glm::vec2 at, TouchPhase phase) {
    input->QueueTouch(1, phase, at);
    Step();
  }

  static void ChangeHealth(GameObject* creature, int amount) {
    if (Human* human = creature->GetComponent<Human>()) human->ChangeHealth(amount);
    if (Animal* animal = creature->GetComponent<Animal>()) animal->ChangeHealth(amount);
  }
  static void Fight(GameObject* creature, bool fighting) {
    if (Human* human = creature->GetComponent<Human>()) human->SetInBattle(fighting);
    if (Animal* animal = creature->GetComponent<Animal>()) animal->SetIsWorking(fighting);
  }

  InputSystem* input = nullptr;
};

TEST_P(HealthBarsTest, ABarShowsOnlyWhileItsCreatureIsHurtFightingCarriedOrHovered) {
  const glm::vec3 spot{2.f, 1.f, 3.f};
  GameObject* creature = Place(GetParam(), spot);
  ASSERT_NE(Bar(creature), nullptr);
  const float full = SliderOf(creature)->maxValue();
  ASSERT_GT(full, 1.f);
  MouseTo(Elsewhere());

  struct Case {
    std::string what;
    std::function<void()> act;
    bool shown;
    float barValue;  // the bar follows the health whether it shows or not
  };
  const std::vector<Case> cases = {
      {"at rest at full health", [] {}, false, full},
      {"hurt", [&] { ChangeHealth(creature, -1); }, true, full - 1},
      {"healed back to full", [&] { ChangeHealth(creature, 1); }, false, full},
      {"fighting at full health", [&] { Fight(creature, true); }, true, full},
      {"the fight over", [&] { Fight(creature, false); }, false, full},
      {"under the mouse", [&] { MouseTo(ScreenOf(creature)); }, true, full},
      {"the mouse gone", [&] { MouseTo(Elsewhere()); }, false, full},
      {"pressed and carried", [&] { MouseTo(ScreenOf(creature)); MouseTo(ScreenOf(creature), 0, true); }, true, full},
      {"carried off the pointer's first spot", [&] { MouseTo(ScreenOf(creature) + glm::vec2(40.f, 30.f)); }, true, full},
      {"dropped and the mouse gone",
       [&] { MouseTo(ScreenOf(creature), 0, false); MouseTo(Elsewhere()); }, false, full},
      {"held by a touch",
       [&] {
         // Back in the open: the drop may have left it half behind a bush.
         creature->transform().SetPosition({spot.x, creature->transform().Position().y, spot.z});
         Step();
         Touch(ScreenOf(creature), TouchPhase::Began);
       },
       true, full},
      {"the finger lifted where it was", [&] { Touch(ScreenOf(creature), TouchPhase::Ended); Step(); }, false, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    Step();
    EXPECT_EQ(Shown(creature), c.shown);
    EXPECT_EQ(SliderOf(creature)->value(), c.barValue);
  }
}

// A fatal blow leaves an empty bar showing until the creature goes at the end of the frame.
TEST_P(HealthBarsTest, ADyingCreatureShowsAnEmptyBarUntilItGoes) {
  Ref<GameObject> creature = Place(GetParam(), {-2.f, 1.f, 3.f});
  ChangeHealth(creature.Get(), -100);
  HealthBarReveal* reveal = creature->GetComponent<HealthBarReveal>();
  ASSERT_NE(reveal, nullptr);
  reveal->Refresh();
  EXPECT_TRUE(Shown(creature.Get()));
  EXPECT_EQ(SliderOf(creature.Get())->value(), 0.f);
  Step();
  EXPECT_FALSE(creature);
}

INSTANTIATE_TEST_SUITE_P(VillagersAndAnimals, HealthBarsTest, ::testing::Values(kVillager, kRabbit, kBoar),
                         [](const auto& info) {
                           return info.param == kVillager ? std::string("Villager")
                                  : info.param == kRabbit ? std::string("Rabbit")
                                                          : std::string("Boar");
                         });

class StartBoardTest : public InstalledGameFixture {};

// The start board at rest: every creature at full health, none fighting or touched, no bar shows.
TEST_F(StartBoardTest, NoHealthBarShowsAtTheStart) {
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step(10);
  int creatures = 0;
  for (HealthBarReveal* reveal : app.FindObjectsOfType<HealthBarReveal>()) {
    ++creatures;
    ASSERT_NE(reveal->bar.Get(), nullptr);
    EXPECT_FALSE(reveal->bar->activeSelf()) << reveal->gameObject()->name;
  }
  EXPECT_GE(creatures, 4) << "the start board's villagers and animals";
}

}  // namespace
}  // namespace cb

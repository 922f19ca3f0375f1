// The game screen's interface in the real game scene, driven through the pointer as a player
// would: the tutorials one at a time and in order, the idle villagers' count, marks and button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/content_service.h"
#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/creatures/human.h"
#include "game/goals/blueprint.h"
#include "game/goals/blueprint_ui_manager.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

constexpr int kVillager = 0, kTree = 1, kBerry = 6;

class HudSceneTest : public ::testing::Test {
 protected:
  HudSceneTest() {
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.seed = 5;
    InstallGame(app, std::move(options));
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    input = app.Service<InputSystem>();
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }
  void PointerTo(glm::vec2 screen, bool press, bool release) {
    input->QueuePointerMove(screen);
    if (press) input->QueuePointerButton(0, true);
    if (release) input->QueuePointerButton(0, false);
    Step();
  }
  glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }
  // A press and a release on an interface object's middle, with the frames between them.
  void ClickOn(const std::string& name) {
    GameObject* o = app.Find(name);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << name;
    glm::vec2 at = o->GetComponent<RectTransform>()->ScreenRect().center();
    PointerTo(at, false, false);
    PointerTo(at, true, false);
    PointerTo(at, false, true);
  }
  // Picks an element up and carries it in small steps to a board point; drops it unless held.
  void Carry(GameObject* element, glm::vec3 to, bool hold = false) {
    glm::vec2 from = ScreenOf(element->transform().Position()), target = ScreenOf(to);
    PointerTo(from, true, false);
    for (int i = 1; i <= 8; ++i) PointerTo(from + (target - from) * (static_cast<float>(i) / 8.f), false, false);
    if (!hold) PointerTo(target, false, true);
  }
  std::vector<GameObject*> Elements(int index) {
    std::vector<GameObject*> found;
    for (Element* e : app.FindObjectsOfType<Element>())
      if (e->elementIndex == index) found.push_back(e->gameObject());
    return found;
  }
  std::string TextOf(const std::string& name) { return app.Find(name)->GetComponent<Text>()->text(); }

  App app;
  InputSystem* input = nullptr;
};

class TutorialsInTheGameScene : public HudSceneTest {
 protected:
  // The tutorial panels on screen.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const char* name : kTutorials)
      if (GameObject* o = app.Find(name); o && o->ActiveInHierarchy()) shown.push_back(name);
    return shown;
  }
  static constexpr const char* kTutorials[] = {"Drag Tutorial", "Eat Tutorial", "Speed Tutorial", "Sale Tutorial",
                                               "Blueprint Tutorial"};
};

TEST_F(TutorialsInTheGameScene, TheyComeOneAtATimeInTheirOrderInOnePlaceOffTheBoard) {
  EXPECT_EQ(Shown(), std::vector<std::string>{}) << "none while the board starts";
  Step(70);
  ASSERT_EQ(Shown(), std::vector<std::string>{"Drag Tutorial"});
  // All of them share one place, away from the middle of the board.
  const Rect slot = app.Find("Drag Tutorial")->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_FALSE(slot.Contains(ScreenOf({0, 0, 0}))) << "the board's centre";
  EXPECT_LT(slot.yMax(), Screen::height * 0.1f) << "in the top strip";
  for (const auto& object : app.ActiveScene().Objects())
    for (const char* name : kTutorials)
      if (object->name == name) {
        EXPECT_EQ(object->GetComponent<RectTransform>()->ScreenRect(), slot) << name;
      }
  Step(600);  // no timer hides it
  EXPECT_EQ(Shown(), std::vector<std::string>{"Drag Tutorial"});

  // Doing what it says: a villager onto a tree.
  GameObject* tree = Elements(kTree).front();
  Carry(Elements(kVillager).front(), tree->transform().Position());
  Step();
  ASSERT_TRUE(Elements(kVillager).front()->GetComponent<Human>()->isInCombination);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Eat Tutorial"}) << "the starting berries did not dismiss it";
  Step(120);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Eat Tutorial"});

  // Food made: the eat tutorial is done, stored, and the speed one comes.
  Clone(*ContentService::Current()->recipeBook()->Template(kBerry), {2, 0.3f, -5}, glm::quat(1, 0, 0, 0));
  Step(2);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Speed Tutorial"});

  ClickOn("Speed Button");  // normal -> stopped
  EXPECT_EQ(Shown(), std::vector<std::string>{"Speed Tutorial"});
  ClickOn("Speed Button");  // stopped -> fast: what it teaches
  Step();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Sale Tutorial"});

  // The player may also set one aside for now.
  ClickOn("Tutorial Next Button");
  Step();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Blueprint Tutorial"});
}

TEST_F(HudSceneTest, TheSpeedButtonSaysWhatTheClockDoes) {
  Image* face = app.Find("Speed Button")->GetComponent<Image>();
  EXPECT_EQ(face->sprite, "speed_normal");
  EXPECT_EQ(TextOf("Speed Caption"), "正常速度");
  ClickOn("Speed Button");
  EXPECT_EQ(face->sprite, "speed_stopped");
  EXPECT_EQ(TextOf("Speed Caption"), "已停止");
  ClickOn("Speed Button");
  EXPECT_EQ(face->sprite, "speed_fast");
  EXPECT_EQ(TextOf("Speed Caption"), "五倍速");
}

TEST_F(HudSceneTest, IdleVillagersAreMarkedCountedAndVisitedInTurn) {
  auto marked = [&] {
    int n = 0;
    for (GameObject* v : Elements(kVillager))
      if (GameObject* mark = v->FindChild("Idle Mark"); mark && mark->ActiveInHierarchy()) ++n;
    return n;
  };
  const int villagers = static_cast<int>(Elements(kVillager).size());
  ASSERT_GE(villagers, 3) << "the starting board";
  EXPECT_EQ(TextOf("Idle Villagers Text"), std::to_string(villagers));
  EXPECT_EQ(marked(), villagers);

  // One put to work is no longer idle.
  GameObject* worker = Elements(kVillager).front();
  Carry(worker, Elements(kTree).front()->transform().Position());
  Step();
  ASSERT_TRUE(worker->GetComponent<Human>()->isInCombination);
  EXPECT_EQ(TextOf("Idle Villagers Text"), std::to_string(villagers - 1));
  EXPECT_EQ(marked(), villagers - 1);
  EXPECT_FALSE(worker->FindChild("Idle Mark")->activeSelf());

  // The button takes the camera to each idle villager in turn, then round again.
  std::vector<GameObject*> idle;
  for (GameObject* v : Elements(kVillager))
    if (v != worker) idle.push_back(v);
  auto centred = [&](GameObject* v) {
    glm::vec3 feet = v->transform().Position();
    glm::vec2 s = ScreenOf({feet.x, 0.f, feet.z});
    return std::abs(s.x - Screen::width / 2.f) < 4.f && std::abs(s.y - Screen::height / 2.f) < 4.f;
  };
  EXPECT_FALSE(centred(idle[0]));
  for (size_t k = 0; k <= idle.size(); ++k) {
    ClickOn("Idle Villagers Button");
    Step(30);
    EXPECT_TRUE(centred(idle[k % idle.size()])) << "visit " << k;
  }

  // One in the player's hand is not idle either.
  Carry(idle[1], {3, 0, -6}, true);
  EXPECT_EQ(TextOf("Idle Villagers Text"), std::to_string(villagers - 2));
  PointerTo(ScreenOf({3, 0, -6}), false, true);
  Step();
  EXPECT_EQ(TextOf("Idle Villagers Text"), std::to_string(villagers - 1));
}

TEST_F(HudSceneTest, ThePausePanelThePauseMenuAndTheMenuButtonAreToldApart) {
  auto iconOf = [&](const std::string& button) { return app.Find(button)->FindChild("Icon")->GetComponent<Image>()->sprite; };
  auto captionOf = [&](const std::string& button) { return app.Find(button)->FindChild("Text")->GetComponent<Text>()->text(); };
  const std::string buttons[] = {"Pause Button", "Pause Menu Button", "Menu Button"};
  std::set<std::string> icons, captions;
  for (const std::string& b : buttons) {
    icons.insert(iconOf(b));
    captions.insert(captionOf(b));
  }
  EXPECT_EQ(icons.size(), 3u);
  EXPECT_EQ(captions.size(), 3u);
  // Each pause screen carries the icon and the name of the button that opens it.
  ClickOn("Pause Menu Button");
  const std::string menuTitle = TextOf("Pause Menu Title");
  EXPECT_EQ(menuTitle, captionOf("Pause Menu Button"));
  EXPECT_EQ(app.Find("Pause Menu Header")->FindChild("Title Icon")->GetComponent<Image>()->sprite, iconOf("Pause Menu Button"));
  ClickOn("Resume Game Button");
  ClickOn("Pause Button");
  EXPECT_EQ(app.Find("Pause Panel Card")->FindChild("Title Icon")->GetComponent<Image>()->sprite, iconOf("Pause Button"));
  EXPECT_NE(TextOf("Pause Panel Title"), menuTitle);
}

// Open panels stay below the counters, on a desktop window and on a phone held sideways, and the
// blueprint panel holds a card for every recipe of the book.
struct ScreenSize {
  int width, height;
};

class OpenPanels : public HudSceneTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    saved_ = {Screen::width, Screen::height};
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
  }
  void TearDown() override {
    Screen::width = saved_.width;
    Screen::height = saved_.height;
  }
  Rect RectOf(const std::string& name) { return app.Find(name)->GetComponent<RectTransform>()->ScreenRect(); }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  ScreenSize saved_{};
};

TEST_P(OpenPanels, NeverCoverTheCountersAndHoldEveryBlueprint) {
  const Rect counters = RectOf("Top Bar");
  ClickOn("Tasks Button");
  ASSERT_TRUE(app.Find("Task Panel"));
  const Rect tasks = RectOf("Task Panel");
  EXPECT_FALSE(Overlap(tasks, counters));
  EXPECT_LE(tasks.yMax(), static_cast<float>(Screen::height)) << "the task panel fits the window";
  ClickOn("Close Task Panel Button");

  // Every recipe discovered: the panel is as full as it gets.
  for (int recipe = 0; recipe < static_cast<int>(ContentService::Current()->recipeBook()->recipes.size()); ++recipe)
    Blueprint::discoveredBlueprints->insert(recipe);
  app.FindObjectOfType<BlueprintUIManager>()->ForcePopulateBlueprintsFromSavedIndex();
  ClickOn("Blueprints Button");
  Step();
  const Rect panel = RectOf("Blueprint Panel");
  EXPECT_FALSE(Overlap(panel, counters));
  EXPECT_LE(panel.yMax(), static_cast<float>(Screen::height));
  std::vector<GameObject*> cards;
  for (GameObject* card : app.Find("Blueprint Cards")->Children())
    if (!card->IsRemoving()) cards.push_back(card);
  EXPECT_EQ(cards.size(), ContentService::Current()->recipeBook()->recipes.size());
  for (const GameObject* card : cards) {
    const Rect r = card->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(r.x >= panel.x && r.xMax() <= panel.xMax() && r.y >= panel.y && r.yMax() <= panel.yMax())
        << card->GetComponentInChildren<Text>()->text() << " lies outside the panel";
  }
}

// The last villager gone: the game-over card, with the run's summary, fits below the counters.
TEST_P(OpenPanels, TheGameOverCardFitsBelowTheCounters) {
  const Rect counters = RectOf("Top Bar");
  app.Find("Popup Canvas")->FindChild("Game Over Panel")->SetActive(true);
  Step();
  const Rect card = RectOf("Game Over Card");
  EXPECT_GE(card.y, counters.yMax()) << "the card covers the counters";
  EXPECT_LE(card.yMax(), static_cast<float>(Screen::height));
  EXPECT_GE(card.x, 0.f);
  EXPECT_LE(card.xMax(), static_cast<float>(Screen::width));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, OpenPanels, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{844, 390}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cb

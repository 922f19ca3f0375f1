// The game scene's interface: the counters along the top, the speed button, the day's feeding bar,
// the overlays that tint stopped and fast time, the tutorials, the reward buttons, and the hunger and
// game-over panels above everything.
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

// A counter: a small caption above a large number.
Text* Counter(UiKit& kit, GameObject* bar, const std::string& name, const ShownText& caption, float x,
              const std::string& initial) {
  GameObject* cell = kit.Panel(bar, name + " Cell", {anchor::Left, {x, 0}, {220, 110}}, {0, 0, 0, 0});
  cell->GetComponent<Image>()->raycastTarget = false;
  kit.Label(cell, name + " Caption", caption, {anchor::Top, {0, -8}, {220, 34}}, 28.f);
  return kit.Label(cell, name, initial, {anchor::Bottom, {0, 8}, {220, 64}}, 52.f);
}

GameObject* Tutorial(UiKit& kit, GameObject* canvas, const std::string& name, const ShownText& hint, Placement at) {
  GameObject* panel = kit.Panel(canvas, name, at, {0.98f, 0.92f, 0.74f, 0.95f});
  panel->GetComponent<Image>()->raycastTarget = false;
  kit.Label(panel, name + " Text", hint, {anchor::Center, {0, 0}, {at.size.x - 30, at.size.y - 20}}, 30.f,
            TextAnchor::MiddleCenter, palette::DarkInk);
  return panel;
}

}  // namespace

CityBuilderInterface BuildCityBuilderInterface(Scene& scene) {
  UiKit kit(scene);
  CityBuilderInterface ui;

  GameObject* overlays = kit.ScreenCanvas("Overlay Canvas", -1);
  ui.freezeOverlay = kit.Overlay(overlays, "Freeze Overlay", {0.35f, 0.55f, 1.f, 0.2f}, false);
  ui.speedOverlay = kit.Overlay(overlays, "Speed Overlay", {1.f, 0.55f, 0.2f, 0.2f}, false);
  ui.freezeOverlay->SetActive(false);
  ui.speedOverlay->SetActive(false);

  GameObject* canvas = kit.ScreenCanvas("Canvas", 0);
  ui.canvas = canvas;
  GameObject* bar = kit.Panel(canvas, "Top Bar", {anchor::TopLeft, {24, -20}, {940, 120}}, palette::Panel);
  ui.dayText = kit.Label(bar, "Day Text", Shown("第1天", "Day 1"), {anchor::Left, {20, 0}, {220, 110}}, 56.f);
  ui.coinsText = Counter(kit, bar, "Coins Text", ShownText{"金币", "Coins"}, 250, "0");
  ui.berryText = Counter(kit, bar, "Berries Text", ShownText{"食物", "Food"}, 480, "0/0");
  ui.peopleText = Counter(kit, bar, "People Text", ShownText{"村民", "Villagers"}, 710, "0");

  ui.speedButton = kit.MakeButton(canvas, "Speed Button", "", {anchor::TopRight, {-24, -20}, {130, 130}});
  ui.speedButton->gameObject()->GetComponent<Image>()->sprite = "speed_normal";
  ui.menuButton = kit.MakeButton(canvas, "Menu Button", ShownText{"菜单", "Menu"},
                                 {anchor::TopRight, {-170, -20}, {130, 130}},
                                 palette::ButtonDark, 34.f);
  ui.menuButton->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;

  ui.feedingSlider = kit.MakeSlider(canvas, "Feeding Slider", {anchor::Top, {0, -160}, {620, 26}},
                                    {0.95f, 0.72f, 0.25f, 1.f}, false);
  ui.feedingSlider->SetMinValue(-70.f);
  ui.feedingSlider->SetMaxValue(50.f);
  ui.feedingSlider->SetValueWithoutNotify(-70.f);
  kit.Label(canvas, "Feeding Caption", ShownText{"离吃饭还有", "Next meal"},
            {anchor::Top, {-400, -152}, {200, 40}}, 28.f);

  GameObject* rewards = kit.Panel(canvas, "Reward Bar", {anchor::Left, {24, -60}, {230, 420}}, {0, 0, 0, 0});
  rewards->GetComponent<Image>()->raycastTarget = false;
  kit.MakeButton(rewards, "AddBerriesBtn", ShownText{"看广告: 浆果", "Ad: Berries"},
                 {anchor::Top, {0, 0}, {230, 120}}, palette::Button, 30.f);
  kit.MakeButton(rewards, "AddPeopleBtn", ShownText{"看广告: 村民", "Ad: Villager"},
                 {anchor::Center, {0, 0}, {230, 120}}, palette::Button, 30.f);
  kit.MakeButton(rewards, "AddCoinsBtn", ShownText{"看广告: 金币", "Ad: Coins"},
                 {anchor::Bottom, {0, 0}, {230, 120}}, palette::Button, 30.f);

  ui.dragTutorial = Tutorial(kit, canvas, "Drag Tutorial",
                             ShownText{"按住并拖动村民, 把他放到树上去砍柴.",
                                       "Press and drag a villager onto a tree to chop wood."},
                             {anchor::Bottom, {-330, 40}, {760, 110}});
  ui.eatTutorial = Tutorial(kit, canvas, "Eat Tutorial",
                            ShownText{"每天结束时, 每个村民要吃 2 份食物. 去采些浆果吧!",
                                      "At the end of each day every villager eats 2 food. Go and pick some berries!"},
                            {anchor::Bottom, {-330, 170}, {760, 110}});
  ui.speedTutorial = Tutorial(kit, canvas, "Speed Tutorial",
                              ShownText{"点击右上角的按钮可以暂停或加快时间.",
                                        "The button at the top right stops or speeds up time."},
                              {anchor::TopRight, {-24, -170}, {560, 110}});
  ui.saleTutorial = Tutorial(kit, canvas, "Sale Tutorial",
                             ShownText{"把东西扔进火山就能换金币.", "Throw things into the volcano for coins."},
                             {anchor::Right, {-150, -200}, {480, 110}});

  GameObject* popups = kit.ScreenCanvas("Popup Canvas", 10);
  ui.popups = popups;
  ui.hungerPanel = kit.Overlay(popups, "Hunger Panel", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(ui.hungerPanel, "Hunger Card", {anchor::Center, {0, 0}, {820, 520}}, palette::Panel);
  ui.hungerTitle = kit.Label(card, "Title Text", ShownText{"到时间吃饭了!", "Time to eat!"},
                             {anchor::Top, {0, -40}, {760, 90}}, 64.f);
  ui.hungerOutcome = kit.Label(card, "Outcome Text", "", {anchor::Center, {0, 10}, {760, 180}}, 42.f);
  ui.resumeButton = kit.MakeButton(card, "Resume Button", ShownText{"继续", "Continue"},
                                   {anchor::Bottom, {0, 40}, {320, 110}});
  ui.hungerPanel->SetActive(false);

  ui.gameOverPanel = kit.Overlay(popups, "Game Over Panel", {0.05f, 0.f, 0.f, 0.7f}, true);
  GameObject* gameOverCard =
      kit.Panel(ui.gameOverPanel, "Game Over Card", {anchor::Center, {0, 0}, {820, 460}}, palette::Panel);
  kit.Label(gameOverCard, "Game Over Title", ShownText{"游戏结束", "Game Over"},
            {anchor::Top, {0, -50}, {760, 110}}, 80.f);
  kit.Label(gameOverCard, "Game Over Text", ShownText{"村子里一个人也没有了.", "Nobody is left in the village."},
            {anchor::Center, {0, 10}, {760, 80}}, 40.f);
  ui.gameOverMenuButton =
      kit.MakeButton(gameOverCard, "Game Over Menu Button", ShownText{"返回菜单", "Back to Menu"},
                     {anchor::Bottom, {0, 40}, {360, 110}});
  ui.gameOverPanel->SetActive(false);
  return ui;
}

}  // namespace cb

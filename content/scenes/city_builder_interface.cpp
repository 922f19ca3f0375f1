// The game scene's interface: the counters and the tutorial slot along the top, the speed and menu
// buttons down the right, the goals' buttons, the reward group and the zoom down the left, the
// overlays that tint stopped and fast time, and the hunger and game-over panels above everything.
//
// The board stays free: at the default camera the top strip, the two side columns and the corners
// below them lie outside the starting board and outside every spot where a purchase or a reward
// can land, on a desktop window and on a phone held sideways (see hud_layout.h).
#include "content/scenes/hud_kit.h"
#include "content/scenes/hud_layout.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {

using namespace hud;

constexpr glm::vec4 kCoinGold{0.98f, 0.8f, 0.3f, 1.f};
constexpr glm::vec4 kBerryRed{0.9f, 0.3f, 0.35f, 1.f};
constexpr glm::vec4 kVillagerBlue{0.55f, 0.72f, 0.95f, 1.f};

GameObject* Invisible(UiKit& kit, GameObject* parent, const std::string& name, Placement at) {
  GameObject* o = kit.Panel(parent, name, at, {0, 0, 0, 0});
  o->GetComponent<Image>()->raycastTarget = false;
  return o;
}

// The counters: day, coins, food, the coming meal, villagers, and the idle villagers' button.
void BuildTopBar(UiKit& kit, GameObject* canvas, CityBuilderInterface& ui) {
  GameObject* bar = kit.Panel(canvas, "Top Bar", {anchor::TopLeft, {kEdge, -kTopGap}, {kTopBarWidth, kTopBarHeight}},
                              glm::vec4(glm::vec3(palette::Panel), 0.92f));
  bar->GetComponent<Image>()->raycastTarget = false;
  // "第100天" still fits.
  ui.dayText = kit.Label(bar, "Day Text", Shown("第1天", "Day 1"), {anchor::Left, {6, 0}, {146, kTopBarHeight}}, 38.f);
  ui.dayText->singleLine = true;
  ui.coinsText = IconCounter(kit, bar, "Coins Text", {"金币", "Coins"}, "icon_coins", kCoinGold,
                             {anchor::Left, {154, 0}, {150, kTopBarHeight}}, "0");
  ui.berryText = IconCounter(kit, bar, "Berries Text", {"食物", "Food"}, "icon_berries", kBerryRed,
                             {anchor::Left, {306, 0}, {180, kTopBarHeight}}, "0/0");

  // The coming meal: how long until it, what it needs and who would go hungry.
  GameObject* meal = Invisible(kit, bar, "Meal Cell", {anchor::Left, {492, 0}, {370, kTopBarHeight}});
  kit.Label(meal, "Feeding Caption", ShownText{"离吃饭还有", "Next meal"}, {anchor::TopLeft, {0, -4}, {140, 32}},
            22.f, TextAnchor::MiddleLeft);
  ui.feedingSlider = kit.MakeSlider(meal, "Feeding Slider", {anchor::TopRight, {-6, -12}, {220, 16}},
                                    {0.95f, 0.72f, 0.25f, 1.f}, false);
  ui.feedingSlider->SetMinValue(-70.f);
  ui.feedingSlider->SetMaxValue(50.f);
  ui.feedingSlider->SetValueWithoutNotify(-70.f);
  ui.mealForecastText = kit.Label(meal, "Meal Forecast Text", ShownText{"", ""}, {anchor::BottomLeft, {0, 4}, {366, 38}},
                                  26.f, TextAnchor::MiddleLeft);
  // One line, whatever the village: a thriving one's "下一餐需 2968 份 · 1484 人会挨饿" draws smaller
  // rather than break under the bar. On a phone it is drawn at the smallest text size, and the cell
  // holds the longest forecasts of a village of hundreds there too (phone_layout_screenshot_test).
  ui.mealForecastText->singleLine = true;

  // On a phone the captions are drawn larger than their canvas size (no text below 11 pixels):
  // "Villagers" then reaches past its cell, so the cell ends well short of the idle button.
  ui.peopleText = IconCounter(kit, bar, "People Text", {"村民", "Villagers"}, "icon_villager", kVillagerBlue,
                              {anchor::Left, {866, 0}, {150, kTopBarHeight}}, "0");
  const Placement idle{anchor::Left, {1030, 0}, {160, kTopBarHeight - 12}};
  ui.idleButton = IconButton(kit, bar, "Idle Villagers Button", {"空闲", "Idle"}, "icon_idle", idle,
                             {palette::ButtonDark, palette::Ink, 24.f});
  ui.idleCountText = IconButtonCount(kit, ui.idleButton, "Idle Villagers Text", idle, 36.f);
}

// The one tutorial on screen, at the top right above the speed button, and its "next" button.
void BuildTutorialSlot(UiKit& kit, GameObject* canvas, CityBuilderInterface& ui) {
  GameObject* slot = TutorialSlot(kit, canvas);
  ui.tutorialSlot = slot;
  auto tutorial = [&](const std::string& name, const ShownText& hint) { return TutorialPanel(kit, slot, name, hint); };
  ui.dragTutorial = tutorial("Drag Tutorial", {"按住并拖动村民, 把他放到树上去砍柴.", "Press and drag a villager onto a tree to chop wood."});
  ui.eatTutorial = tutorial("Eat Tutorial", {"每天结束时, 每个村民要吃 2 份食物. 去采些浆果吧!",
                                             "At the end of each day every villager eats 2 food. Go and pick some berries!"});
  ui.speedTutorial = tutorial("Speed Tutorial", {"点击右上角的按钮可以暂停或加快时间.",
                                                 "The button at the top right stops or speeds up time."});
  ui.saleTutorial = tutorial("Sale Tutorial", {"把东西扔进火山就能换金币.", "Throw things into the volcano for coins."});
  ui.tutorialNextButton = kit.MakeButton(slot, "Tutorial Next Button", ShownText{"知道了", "Got it"},
                                         {anchor::Right, {0, 0}, {kTutorialButtonWidth, kTopBarHeight}}, palette::Button, 26.f);
  ui.tutorialNextButton->gameObject()->SetActive(false);
}

// Down the right: the speed, the pause panel, the pause menu and the way back to the main menu,
// each told apart by its icon and caption.
void BuildRightColumn(UiKit& kit, GameObject* canvas, CityBuilderInterface& ui) {
  ui.speedButton = kit.MakeButton(canvas, "Speed Button", "", RightColumn(0, kSpeedButtonHeight));
  ui.speedButton->gameObject()->GetComponent<Image>()->sprite = "speed_normal";
  ui.speedCaption = kit.Label(ui.speedButton->gameObject(), "Speed Caption", ShownText{"正常速度", "Normal"},
                              {anchor::Bottom, {0, 4}, {kColumnWidth - 8, 36}}, 24.f, TextAnchor::MiddleCenter, palette::DarkInk);
  ui.menuButton = IconButton(kit, canvas, "Menu Button", {"主菜单", "Main Menu"}, "icon_home", RightColumn(3));
}

void BuildLeftColumn(UiKit& kit, GameObject* canvas) {
  GameObject* rewards = kit.Panel(canvas, "Reward Bar", LeftColumn(2, kRewardBarHeight), {0.f, 0.f, 0.f, 0.35f});
  rewards->GetComponent<Image>()->raycastTarget = false;
  kit.Label(rewards, "Reward Caption", ShownText{"看广告", "Watch an ad"}, {anchor::Top, {0, -4}, {kColumnWidth, 30}}, 22.f);
  const IconStyle reward{palette::Button, palette::DarkInk, 24.f};
  const glm::vec2 size{kColumnWidth - 12, kRewardButtonHeight};
  IconButton(kit, rewards, "AddBerriesBtn", {"浆果", "Berries"}, "icon_berries", {anchor::Top, {0, -RewardButtonY(0)}, size}, reward);
  IconButton(kit, rewards, "AddPeopleBtn", {"村民", "Villager"}, "icon_villager", {anchor::Top, {0, -RewardButtonY(1)}, size}, reward);
  IconButton(kit, rewards, "AddCoinsBtn", {"5 金币", "5 coins"}, "icon_coins", {anchor::Top, {0, -RewardButtonY(2)}, size}, reward);
}

// The meal screen, stacked from the top: its title and outcome, the rule of the meal (the first meal
// only), the chronicle's chart and resume. A hidden row takes no room and the card is as tall as what
// it shows, so it stays below the top strip on a phone held sideways.
void BuildHungerPanel(UiKit& kit, GameObject* popups, CityBuilderInterface& ui) {
  ui.hungerPanel = kit.Overlay(popups, "Hunger Panel", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(ui.hungerPanel, "Hunger Card", ModalCardPlacement({900, 560}), palette::Panel);
  auto* rows = card->AddComponent<VerticalLayoutGroup>();
  rows->padding = {0.f, 0.f, 20.f, 28.f};
  rows->spacing = 10.f;
  rows->childAlignment = TextAnchor::UpperCenter;
  rows->fitHeightToContent = true;
  ui.hungerTitle = kit.Label(card, "Title Text", ShownText{"到时间吃饭了!", "Time to eat!"}, {anchor::Top, {}, {840, 80}}, 64.f);
  // Two lines when some starved.
  ui.hungerOutcome = kit.Label(card, "Outcome Text", "", {anchor::Top, {}, {840, 100}}, 42.f);
  Text* rule = kit.Label(card, "First Meal Text",
                         ShownText{"每到吃饭时间, 每个村民要吃 2 份食物, 先吃最早的食物. 只吃到 1 份的村民掉 2 点生命, "
                                   "一点也没吃到的掉 4 点, 生命耗尽就会饿死. 食物数字旁边会提前告诉你下一餐够不够.",
                                   "At every meal each villager eats 2 food, the oldest first. A villager who gets only 1 "
                                   "loses 2 health, one who gets none loses 4, and one out of health starves. The note "
                                   "beside the food counter tells you ahead whether the next meal is covered."},
                         {anchor::Top, {}, {840, 160}}, 28.f, TextAnchor::UpperCenter, {0.95f, 0.85f, 0.6f, 1.f});
  ui.firstMealExplanation = rule->gameObject();
  ui.firstMealExplanation->SetActive(false);
  // Empty and hidden until the chronicle puts its chart there.
  ui.mealChartSlot = kit.Panel(card, "Meal Chart", {anchor::Top, {}, {740, 0}}, {0, 0, 0, 0});
  ui.mealChartSlot->GetComponent<Image>()->raycastTarget = false;
  ui.mealChartSlot->SetActive(false);
  ui.resumeButton = kit.MakeButton(card, "Resume Button", ShownText{"继续", "Continue"}, {anchor::Top, {}, {320, 100}});
  ui.hungerPanel->SetActive(false);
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
  BuildTopBar(kit, canvas, ui);
  BuildTutorialSlot(kit, canvas, ui);
  BuildRightColumn(kit, canvas, ui);
  BuildLeftColumn(kit, canvas);

  GameObject* popups = kit.ScreenCanvas("Popup Canvas", 10);
  ui.popups = popups;
  BuildHungerPanel(kit, popups, ui);

  ui.gameOverPanel = kit.Overlay(popups, "Game Over Panel", {0.05f, 0.f, 0.f, 0.7f}, true);
  GameObject* gameOverCard =
      kit.Panel(ui.gameOverPanel, "Game Over Card", ModalCardPlacement({820, 460}), palette::Panel);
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

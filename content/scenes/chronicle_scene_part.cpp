// The chronicle's part of the game scene: the keeper that records the run, the chart under the meal
// screen's texts, the run's summary on the game-over screen, the seed and a chronicle button in the
// pause menu, and the chronicle panel that button opens.
#include "content/scenes/hud_layout.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/chronicle/chronicle_keeper.h"
#include "game/chronicle/chronicle_panel.h"
#include "game/chronicle/meal_chart.h"
#include "game/chronicle/run_summary.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {

constexpr float kMealChartHeight = 280.f;
constexpr float kSummaryHeight = 260.f;
constexpr float kCardMargin = 20.f;

// Makes a card taller by `extra` at its bottom edge: what is anchored to its bottom stays there, and
// everything else keeps its distance from the top, so the new room opens just above the bottom row.
void GrowCard(GameObject* card, float extra) {
  auto* rect = card ? card->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  rect->sizeDelta.y += extra;
  for (GameObject* child : card->Children()) {
    auto* placed = child->GetComponent<RectTransform>();
    if (!placed || placed->anchorMax.y <= 0.f) continue;
    // An anchor at height a of the card moves (1 - a) of the growth away from the top otherwise.
    const float a = (placed->anchorMin.y + placed->anchorMax.y) / 2.f;
    placed->anchoredPosition.y += extra * (1.f - a);
  }
}

// Moves a full-size area's top edge `top` canvas units down, keeping `bottom` units free at its
// bottom edge.
void BelowTheTopStrip(GameObject* area, float top, float bottom) {
  auto* rect = area->GetComponent<RectTransform>();
  rect->sizeDelta.y = -(top + bottom);
  rect->anchoredPosition.y = (bottom - top) / 2.f;
}

GameObject* ChildNamed(GameObject* parent, const std::string& name) { return parent ? parent->FindChild(name) : nullptr; }

// An area spanning fractions of its parent, inset by `margin` canvas units.
GameObject* Area(Scene& scene, GameObject* parent, const std::string& name, glm::vec2 low, glm::vec2 high,
                 float margin = 0.f) {
  GameObject* area = scene.Create(name, parent);
  auto* rect = area->AddComponent<RectTransform>();
  rect->anchorMin = low;
  rect->anchorMax = high;
  rect->sizeDelta = {-2.f * margin, -2.f * margin};
  return area;
}

// The meal card keeps a row for the chart between its texts and resume.
void AddMealChart(CityBuilderParts& parts) {
  GameObject* area = parts.ui.mealChartSlot;
  if (!area) return;
  area->GetComponent<RectTransform>()->sizeDelta.y = kMealChartHeight;
  area->AddComponent<MealChartView>()->area = area;
  area->SetActive(true);
}

void AddRunSummary(CityBuilderParts& parts, UiKit& kit) {
  GameObject* card = ChildNamed(parts.ui.gameOverPanel, "Game Over Card");
  if (!card) return;
  GrowCard(card, kSummaryHeight);
  Text* summary = kit.Label(card, "Run Summary", "", {anchor::Bottom, {0, 170}, {760, kSummaryHeight}}, 36.f);
  summary->gameObject()->AddComponent<RunSummaryView>()->label = summary;
}

ChronicleView* AddChroniclePanel(CityBuilderParts& parts, UiKit& kit, GameObject* pauseMenu) {
  Scene& scene = parts.scene;
  // Like every open panel it leaves the top strip (day, coins, food) in sight: the dimming starts
  // below it, and the card lies between the button columns; the pause menu's own dimming still lies
  // over the strip.
  GameObject* panel = kit.Overlay(parts.popups, "Chronicle Panel", {0.f, 0.f, 0.f, 0.6f}, true);
  BelowTheTopStrip(panel, hud::kTopStripHeight, 0.f);
  GameObject* card = Area(scene, panel, "Chronicle Card", {0.f, 0.f}, {1.f, 1.f});
  BelowTheTopStrip(card, hud::kColumnTop - hud::kTopStripHeight, kCardMargin);
  card->GetComponent<RectTransform>()->sizeDelta.x = -2.f * (2.f * hud::kEdge + hud::kColumnWidth);
  card->AddComponent<Image>()->color = palette::Panel;
  kit.Label(card, "Chronicle Title", ShownText{"村庄编年史", "Village Chronicle"},
            {anchor::TopLeft, {30, -18}, {420, 70}}, 50.f, TextAnchor::MiddleLeft);
  GameObject* headerArea = Area(scene, card, "Chronicle Header Area", {0.f, 1.f}, {1.f, 1.f});
  auto* headerRect = headerArea->GetComponent<RectTransform>();
  headerRect->pivot = {0.f, 1.f};
  headerRect->anchoredPosition = {470.f, -18.f};
  headerRect->sizeDelta = {-470.f - 260.f, 70.f};
  Text* header = kit.Label(headerArea, "Chronicle Header", "", {anchor::Left, {0, 0}, {10, 70}}, 36.f,
                           TextAnchor::MiddleLeft, palette::Ink);
  header->gameObject()->GetComponent<RectTransform>()->Stretch();
  Button* close = kit.MakeButton(card, "Close Chronicle Button", ShownText{"关闭", "Close"},
                                 {anchor::TopRight, {-20, -14}, {220, 80}});

  auto strip = [&](const std::string& name, float low, float high) {
    GameObject* area = Area(scene, card, name, {0.f, low}, {1.f, high}, 10.f);
    area->AddComponent<Image>()->color = {1.f, 1.f, 1.f, 0.04f};
    area->GetComponent<Image>()->raycastTarget = false;
    return area;
  };
  auto* view = panel->AddComponent<ChronicleView>();
  view->areas.food = strip("Chronicle Food Chart", 0.56f, 0.88f);
  view->areas.villagers = strip("Chronicle Villagers Chart", 0.41f, 0.56f);
  view->areas.coins = strip("Chronicle Coins Chart", 0.26f, 0.41f);
  view->areas.timeline = strip("Chronicle Timeline", 0.0f, 0.26f);
  view->headerText = header;
  view->pauseMenuUI = pauseMenu;
  view->audioSource = parts.sfx;
  view->clickSound = Resources::LoadAudioClip("Audio/click");
  close->onClick.Add([view] { view->Close(); });
  panel->SetActive(false);
  return view;
}

void AddToPauseMenu(CityBuilderParts& parts, UiKit& kit) {
  GameObject* pauseMenu = App::Current().Find("Pause Menu");
  GameObject* card = ChildNamed(pauseMenu, "Pause Menu Card");
  if (!card) return;
  // The card stacks its rows: these go below the store page button, the last of the pause menu's own.
  Button* open = kit.MakeButton(card, "Chronicle Button", ShownText{"编年史", "Chronicle"}, {anchor::Top, {}, {420, 92}});
  Text* seed = kit.Label(card, "Seed Text", "", {anchor::Top, {}, {640, 50}}, 34.f);
  seed->gameObject()->AddComponent<SeedLabelView>()->label = seed;
  ChronicleView* view = AddChroniclePanel(parts, kit, pauseMenu);
  open->onClick.Add([view] { view->Open(); });
}

}  // namespace

void AddChronicleToCityBuilder(CityBuilderParts& parts) {
  // Created before anything of the board that is built after it; its creation step seeds the random
  // numbers before any start step draws one.
  auto* keeper = parts.scene.Create("Chronicle Keeper")->AddComponent<ChronicleKeeper>();
  keeper->gameManager = parts.manager;
  UiKit kit(parts.scene);
  AddMealChart(parts);
  AddRunSummary(parts, kit);
  AddToPauseMenu(parts, kit);
}

}  // namespace cb

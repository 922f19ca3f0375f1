// The goals' part of the game scene: the task manager, the task list and blueprint panels with the
// buttons that open and close them, and the row and card templates the panels clone.
#include "content/content_service.h"
#include "content/scenes/hud_kit.h"
#include "content/scenes/hud_layout.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/goals/blueprint_ui.h"
#include "game/goals/blueprint_ui_manager.h"
#include "game/goals/task_list_ui.h"
#include "game/goals/task_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {

constexpr int kGoalsPanelOrder = 5;
constexpr float kTaskPanelWidth = 760.f;
constexpr float kTaskRowHeight = 74.f;
constexpr float kBlueprintPanelWidth = hud::kBlueprintPanelWidth;
// Three columns of cards: every recipe of the book fits the panel, which stays below the counters
// on a phone too, with text large enough to read.
constexpr int kCardColumns = hud::kBlueprintCardColumns;
constexpr float kCardSpacing = 6.f;
constexpr float kCardWidth = (kBlueprintPanelWidth - 40.f - kCardSpacing * (kCardColumns - 1)) / kCardColumns;
constexpr float kCardHeight = 62.f;

GameObject* ListContent(Scene& scene, GameObject* panel, const std::string& name, float top, float spacing,
                        int columns = 1) {
  GameObject* content = scene.Create(name, panel);
  auto* rect = content->AddComponent<RectTransform>();
  rect->Stretch();
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->padding = {20.f, 20.f, top, 20.f};
  layout->spacing = spacing;
  layout->childControlWidth = true;
  layout->columns = columns;
  return content;
}

// A row: its label with the progress, a "Checkbox" child whose image is the check mark, and what
// to do below the label.
GameObject* TaskRowTemplate(UiKit& kit, GameObject* holder) {
  GameObject* row = kit.Panel(holder, "Task Row", {anchor::TopLeft, {0, 0}, {kTaskPanelWidth - 40, kTaskRowHeight - 6}},
                              {1.f, 1.f, 1.f, 0.08f});
  row->GetComponent<Image>()->raycastTarget = false;
  GameObject* box = kit.Panel(row, "Checkbox", {anchor::Left, {10, 0}, {38, 38}}, palette::Ink);
  box->GetComponent<Image>()->raycastTarget = false;
  kit.Label(row, "Task Text", "", {anchor::TopLeft, {64, -4}, {kTaskPanelWidth - 120, 36}}, 30.f,
            TextAnchor::MiddleLeft);
  kit.Label(row, TaskListUI::kDescriptionChild, "", {anchor::BottomLeft, {64, 4}, {kTaskPanelWidth - 120, 26}}, 22.f,
            TextAnchor::MiddleLeft, {0.85f, 0.8f, 0.7f, 1.f});
  return row;
}

GameObject* BlueprintCardTemplate(UiKit& kit, GameObject* holder, const SharedRecipeBook& book) {
  GameObject* card = kit.Panel(holder, "Blueprint Card", {anchor::TopLeft, {0, 0}, {kCardWidth, kCardHeight}},
                               {0.24f, 0.44f, 0.71f, 0.5f});
  card->GetComponent<Image>()->raycastTarget = false;
  // What it makes on the first line, what it takes below.
  kit.Label(card, "Title Text", "", {anchor::TopLeft, {14, -4}, {kCardWidth - 28, 30}}, 28.f, TextAnchor::MiddleLeft);
  kit.Label(card, "Description Text", "", {anchor::BottomLeft, {14, 4}, {kCardWidth - 28, 26}}, 22.f,
            TextAnchor::MiddleLeft);
  card->AddComponent<BlueprintUI>()->recipeBook = book;
  return card;
}

void AddTasks(CityBuilderParts& parts, UiKit& kit, GameObject* panels, GameObject* templates) {
  Scene& scene = parts.scene;
  auto* manager = scene.Create("Task Manager")->AddComponent<TaskManager>();
  // A fresh copy of the authored list for every game scene: a new game starts from zero even when
  // no task manager was there to reset the last one.
  if (parts.content) manager->taskListAsset = std::make_shared<TaskList>(parts.content->content().tasks);

  Button* open = IconButton(kit, parts.canvas, "Tasks Button", {"任务", "Tasks"}, "icon_tasks", hud::LeftColumn(0));
  size_t rows = parts.content ? parts.content->content().tasks.tasks.size() : 0;
  float height = 90.f + kTaskRowHeight * static_cast<float>(rows > 0 ? rows : 1) + 20.f;
  GameObject* panel = kit.Panel(panels, "Task Panel", hud::TaskPanelPlacement(height), palette::Panel);
  kit.Label(panel, "Task Panel Title", ShownText{"任务", "Tasks"}, {anchor::Top, {0, -14}, {400, 60}}, 44.f);
  Button* close = kit.MakeButton(panel, "Close Task Panel Button", ShownText{"关闭", "Close"},
                                 {anchor::TopRight, {-14, -14}, {120, 60}},
                                 palette::ButtonDark, 28.f);
  close->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  GameObject* content = ListContent(scene, panel, "Task Content", 90.f, 0.f);
  Text* none = kit.Label(panel, "No Tasks Text", ShownText{"暂无任务", "No tasks"},
                         {anchor::Center, {0, -20}, {600, 60}}, 34.f);

  auto* ui = scene.Create("Task List UI")->AddComponent<TaskListUI>();
  ui->audioSource = parts.sfx;
  ui->clickSound = Resources::LoadAudioClip("Audio/click");
  ui->toggleButton = open;
  ui->taskPanel = panel;
  ui->taskContent = content;
  ui->taskItemTemplate = TaskRowTemplate(kit, templates);
  ui->noTasksText = none;
  ui->checkedSprite = "check_mark";
  // The painter draws a tick for any sprite whose name holds "check".
  ui->uncheckedSprite = "box_empty";
  ui->taskManager = manager;
  close->onClick.Add([self = Ref<TaskListUI>(ui)] {
    if (self && self->isExpanded) self->TogglePanel();
  });
}

void AddBlueprints(CityBuilderParts& parts, UiKit& kit, GameObject* panels, GameObject* templates) {
  Scene& scene = parts.scene;
  SharedRecipeBook book = parts.content ? parts.content->recipeBook() : nullptr;
  int recipes = book ? static_cast<int>(book->recipes.size()) : 0;

  Button* open =
      IconButton(kit, parts.canvas, "Blueprints Button", {"蓝图", "Blueprints"}, "icon_blueprint", hud::LeftColumn(1));
  GameObject* panel = kit.Panel(panels, "Blueprint Panel", hud::BlueprintPanelPlacement(), palette::Panel);
  kit.Label(panel, "Blueprint Panel Title", ShownText{"蓝图", "Blueprints"}, {anchor::Top, {0, -10}, {400, 56}}, 40.f);
  Button* close = kit.MakeButton(panel, "Close Blueprint Panel Button", ShownText{"关闭", "Close"},
                                 {anchor::TopRight, {-14, -10}, {120, 56}}, palette::ButtonDark, 28.f);
  close->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  GameObject* cards = ListContent(scene, panel, "Blueprint Cards", 76.f, kCardSpacing, kCardColumns);
  Text* none = kit.Label(panel, "No Blueprints Text", ShownText{"还没有发现蓝图", "No blueprints discovered yet"},
                         {anchor::Center, {0, 0}, {700, 60}}, 34.f);

  auto* manager = scene.Create("Blueprint UI Manager")->AddComponent<BlueprintUIManager>();
  manager->audioSource = parts.sfx;
  manager->clickSound = Resources::LoadAudioClip("Audio/click");
  manager->blueprintPanel = panel;
  manager->noBlueprintsText = none;
  manager->blueprintCardTemplate = BlueprintCardTemplate(kit, templates, book);
  manager->blueprintUIParent = cards;
  // The panel holds a card for every recipe of the book.
  if (recipes > 0) manager->maxBlueprintIndex = recipes - 1;
  Ref<BlueprintUIManager> self(manager);
  open->onClick.Add([self] {
    if (self) self->TogglePanel();
  });
  close->onClick.Add([self] {
    if (self && self->blueprintPanel && self->blueprintPanel->activeSelf()) self->TogglePanel();
  });
}

}  // namespace

void AddGoalsToCityBuilder(CityBuilderParts& parts) {
  UiKit kit(parts.scene);
  // The panels clone rows and cards from here; kept inactive so the templates themselves never show.
  GameObject* templates = parts.scene.Create("Goals Templates", parts.canvas);
  templates->SetActive(false);
  // An open panel covers the board's notices and buttons; the pause menus and the meal and game-over
  // screens (sorting order 10) still come above it.
  GameObject* panels = kit.ScreenCanvas("Goals Panel Canvas", kGoalsPanelOrder);
  AddTasks(parts, kit, panels, templates);
  AddBlueprints(parts, kit, panels, templates);
}

}  // namespace cb

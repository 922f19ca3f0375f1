/*
 * Drives the task list panel inside a scene with a live task manager and reads back its rows:
 * text, check mark, opacity and description. LoadWith puts the tasks into the shared asset, builds
 * the scene and runs one frame, in which the panel takes the manager and makes its first rows.
 * After that, a progress report, an opening press, a language switch or a direct refresh changes
 * what the rows show. Flags that shape the scene or the row template have to be set before
 * LoadWith, since the scene is built there.
 */
#include "game/goals/task_list_ui.h"

#include "goals_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cb::testing {
namespace {

class TaskListUITest : public GoalsTest {
 protected:
  TaskListUITest() {
    // Only stored here; it runs while Load() builds the scene, after the task manager has been
    // made, so a test body can still change the row flags first.
    extraBuild = [this](Scene& s) { BuildPanel(s); };
  }

  void BuildPanel(Scene& s) {
    GameObject* templates = s.Create("Templates");
    // The row is only a pattern to copy, so it sits under an inactive holder and does not show up
    // as a row of its own.
    templates->SetActive(false);
    row = s.Create("Task Row", templates);
    if (rowHasText) s.Create("Label Holder", row)->AddComponent<Text>();
    if (rowHasCheckbox) s.Create("Checkbox", row)->AddComponent<Image>();
    if (rowHasDescription) s.Create(TaskListUI::kDescriptionChild, row)->AddComponent<Text>();
    button = s.Create("Tasks Button")->AddComponent<Button>();
    panel = s.Create("Task Panel");
    content = s.Create("Task Content", panel);
    noTasks = s.Create("No Tasks Text", panel)->AddComponent<Text>();
    // The fields are filled in after the component is added. That is early enough because the
    // panel's start-up waits for the first frame, and Load() runs none.
    ui = s.Create("Task List UI")->AddComponent<TaskListUI>();
    ui->toggleButton = button;
    ui->taskPanel = panel;
    ui->taskContent = content;
    ui->taskItemTemplate = row;
    ui->noTasksText = noTasks;
    ui->checkedSprite = "checked";
    ui->uncheckedSprite = "unchecked";
  }

  void LoadWith(std::vector<Task_> tasks) {
    asset->tasks = std::move(tasks);
    Load();
    // Load() only creates the objects; without this frame the panel has not started and content
    // has no rows.
    Step();
  }

  // The rows that stay after this frame's removals.
  std::vector<GameObject*> Rows() const {
    std::vector<GameObject*> rows;
    for (GameObject* child : content->Children())
      if (!child->IsRemoving()) rows.push_back(child);
    return rows;
  }
  // The panel starts closed, so its rows are usually read while hidden. With a description
  // present, the label is still the first Text, because BuildPanel creates it first.
  std::string RowText(size_t i) const { return Rows().at(i)->GetComponentInChildren<Text>(true)->text(); }
  std::string RowMark(size_t i) const { return Rows().at(i)->FindChild("Checkbox")->GetComponent<Image>()->sprite; }
  // The row template is built without a CanvasGroup, so the group read here must have been
  // supplied by the panel.
  float RowAlpha(size_t i) const { return Rows().at(i)->GetComponent<CanvasGroup>()->alpha; }

  bool rowHasText = true;
  bool rowHasCheckbox = true;
  bool rowHasDescription = false;
  GameObject* row = nullptr;
  Button* button = nullptr;
  GameObject* panel = nullptr;
  GameObject* content = nullptr;
  Text* noTasks = nullptr;
  TaskListUI* ui = nullptr;
};

TEST_F(TaskListUITest, StartsClosedWithOneRowPerTaskInListOrder) {
  LoadWith({MakeTask("Get 5 wood", 5, 2), MakeTask("Build A House", 1)});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(ui->isExpanded);
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(RowText(0), "Get 5 wood: 2/5");
  EXPECT_EQ(RowText(1), "Build A House: 0/1");
  EXPECT_FALSE(noTasks->gameObject()->activeSelf());
  EXPECT_EQ(ui->taskManager.Get(), manager) << "the live manager is taken when none is set";
}

TEST_F(TaskListUITest, RowsShowTheShownNameAndDescriptionAndFollowASwitchOfTheLanguage) {
  rowHasDescription = true;
  Task_ wood = MakeTask("Get 5 wood", 5, 2);
  wood.shownName = ShownText{"获得 5 块木头", "Get 5 wood"};
  wood.shownDescription = ShownText{"砍树.", "Chop trees."};
  LoadWith({wood, MakeTask("Build A House", 1)});
  auto description = [this](size_t i) {
    // Relies on rowHasDescription having been set before the load; otherwise the row has no such
    // child to read.
    return Rows().at(i)->FindChild(TaskListUI::kDescriptionChild)->GetComponent<Text>()->text();
  };
  EXPECT_EQ(RowText(0), "获得 5 块木头: 2/5");
  EXPECT_EQ(description(0), "砍树.");
  EXPECT_EQ(RowText(1), "Build A House: 0/1") << "a task without a shown name shows its key";
  EXPECT_EQ(description(1), "");
  SetCurrentLanguage(Language::English);
  // Read straight after the switch with no frame between, so the rows must follow at once. Rows()
  // is looked up anew, which holds whether rows are rewritten or replaced.
  EXPECT_EQ(RowText(0), "Get 5 wood: 2/5");
  EXPECT_EQ(description(0), "Chop trees.");
}

TEST_F(TaskListUITest, RowsShowProgressCheckMarkAndDimming) {
  struct Case {
    int current;
    const char* text;
    const char* mark;
    float alpha;
  } cases[] = {
      {5, "Get 5 wood: 5/5", "checked", 0.7f},
      {4, "Get 5 wood: 4/5", "unchecked", 1.0f},
      {0, "Get 5 wood: 0/5", "unchecked", 1.0f},
  };
  LoadWith({MakeTask("Get 5 wood", 5)});
  for (const Case& c : cases) {
    // Writing the amount directly raises no event, so the panel has to be told to refresh by hand.
    manager->taskList->tasks[0].currentAmount = c.current;
    ui->RefreshTaskList();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowText(0), c.text);
    EXPECT_EQ(RowMark(0), c.mark);
    EXPECT_FLOAT_EQ(RowAlpha(0), c.alpha);
  }
}

TEST_F(TaskListUITest, AnEmptyListShowsTheNoTasksTextAndNoRows) {
  LoadWith({});
  EXPECT_TRUE(noTasks->gameObject()->activeSelf());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(TaskListUITest, AnyReportRebuildsEveryRow) {
  LoadWith({MakeTask("Get 5 wood", 5), MakeTask("Build A House", 1)});
  std::vector<GameObject*> before = Rows();
  // The name differs from the authored one in case only and still counts, which takes the second
  // task from 0 to 1 of 1.
  manager->UpdateTaskProgress("build a house", 1);
  std::vector<GameObject*> after = Rows();
  ASSERT_EQ(after.size(), 2u);
  // The old rows are still children until the next frame, so a new row cannot share an address
  // with one. At this point content holds four children, two old and two new; the Step() below
  // leaves two.
  EXPECT_NE(after[0], before[0]) << "untouched tasks' rows are rebuilt too";
  EXPECT_NE(after[1], before[1]);
  EXPECT_EQ(RowText(1), "Build A House: 1/1");
  EXPECT_EQ(RowMark(1), "checked");
  EXPECT_FALSE(before[0]->activeSelf()) << "an old row is hidden until its removal lands";
  Step();
  EXPECT_EQ(content->Children().size(), 2u);
}

TEST_F(TaskListUITest, TwoPressesOpenAndCloseAskTwoInterstitialsAndRefreshOnOpening) {
  LoadWith({MakeTask("Get 5 wood", 5)});
  GameObject* closedRow = Rows().at(0);
  button->onClick.Raise();
  EXPECT_TRUE(ui->isExpanded);
  EXPECT_TRUE(panel->activeSelf());
  GameObject* openRow = Rows().at(0);
  EXPECT_NE(openRow, closedRow) << "opening refreshes";
  button->onClick.Raise();
  EXPECT_FALSE(ui->isExpanded);
  EXPECT_FALSE(panel->activeSelf());
  // Again no frame has passed, so an equal pointer means the very same row and not a new one at a
  // reused address.
  EXPECT_EQ(Rows().at(0), openRow) << "closing does not";
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 2);
}

TEST_F(TaskListUITest, WithoutATaskManagerItWarnsAndShowsTheNoTasksText) {
  withTaskManager = false;
  LogCapture log;
  LoadWith({});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskManager not found in TaskListUI!"));
  EXPECT_TRUE(noTasks->gameObject()->activeSelf());
  // Hidden again so that the press has to bring it back: opening refreshes the list even with no
  // manager to read from.
  noTasks->gameObject()->SetActive(false);
  button->onClick.Raise();
  EXPECT_TRUE(noTasks->gameObject()->activeSelf());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(TaskListUITest, ARowWithoutLabelOrCheckboxStillGetsItsOpacity) {
  rowHasText = false;
  rowHasCheckbox = false;
  LoadWith({MakeTask("Buy an item", 1, 1)});
  // The task stands at 1 of 1, so its row is dimmed to 0.7; the missing label and check mark must
  // not stop the row from getting that far.
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_FLOAT_EQ(RowAlpha(0), 0.7f);
}

TEST_F(TaskListUITest, ARemovedPanelStopsListening) {
  LoadWith({MakeTask("Get 5 wood", 5)});
  // Counted before the removal and compared as a difference, so other listeners on the event do
  // not matter. The removal lands in the Step() below, and the panel must have left the event by
  // then, or the next report would call into a destroyed object.
  size_t listeners = manager->OnTaskUpdated.Count();
  Remove(ui->gameObject());
  Step();
  EXPECT_EQ(manager->OnTaskUpdated.Count(), listeners - 1);
  manager->UpdateTaskProgress("Get 5 wood", 1);  // must not reach the removed panel
  EXPECT_EQ(manager->taskList->tasks[0].currentAmount, 1);
}

}  // namespace
}  // namespace cb::testing

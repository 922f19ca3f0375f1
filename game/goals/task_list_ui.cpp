/*
 * Builds the panel's rows from the task manager's list and rebuilds them when a task is reported,
 * the language changes or the panel is opened. OnStart hides the panel, hooks the button and
 * subscribes; those events all end in RefreshTaskList, which removes the old rows and clones the
 * template once per task through AddRow. The callbacks hold a Ref to the component and test it
 * before use, so a call that comes after the component has gone does nothing.
 */
#include "game/goals/task_list_ui.h"

#include <vector>

#include "game/goals/task_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/publisher/publisher_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

constexpr float kOpenRowAlpha = 1.0f;
constexpr float kDoneRowAlpha = 0.7f;

}  // namespace

std::string ShownTaskName(const Task_& task) {
  const std::string& shown = task.shownName.Current();
  return shown.empty() ? task.taskName : shown;
}

std::string TaskRowText(const Task_& task) {
  return ShownTaskName(task) + ": " + std::to_string(task.currentAmount) + "/" + std::to_string(task.requiredAmount);
}

void TaskListUI::OnStart() {
  if (taskPanel) taskPanel->SetActive(false);
  if (toggleButton) {
    Ref<TaskListUI> self(this);
    toggleButton->onClick.Add([self] {
      if (self) self->TogglePanel();
    });
  }
  // A manager set beforehand is kept; otherwise the one that registered itself in its OnCreate is
  // used.
  if (!taskManager) taskManager = TaskManager::Instance;
  if (taskManager) {
    Ref<TaskListUI> self(this);
    subscription_ = taskManager->OnTaskUpdated.Add([self](Task_& task) {
      if (self) self->OnTaskUpdated(task);
    });
  } else {
    Log::Warning("TaskManager not found in TaskListUI!");
  }
  RefreshTaskList();
  languageSubscription_.Follow([self = Ref<TaskListUI>(this)] {
    if (self) self->RefreshTaskList();
  });
}

void TaskListUI::OnRemove() {
  // An id of 0 stands for no subscription, so a list that never found a manager has nothing to
  // undo.
  if (taskManager && subscription_ != 0) taskManager->OnTaskUpdated.Remove(subscription_);
  subscription_ = 0;
}

void TaskListUI::OnTaskUpdated(Task_&) { RefreshTaskList(); }

void TaskListUI::TogglePanel() {
  if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
  isExpanded = !isExpanded;
  if (taskPanel) taskPanel->SetActive(isExpanded);
  // The interstitial is requested on closing as well as on opening.
  PublisherService::Layer().ShowInterstitial();
  if (isExpanded) RefreshTaskList();
}

void TaskListUI::RefreshTaskList() {
  if (taskContent) {
    std::vector<GameObject*> rows = taskContent->Children();
    for (GameObject* row : rows) {
      // Removal lands at the end of the frame; hidden now, the old row is neither laid out nor drawn.
      row->SetActive(false);
      Remove(row);
    }
  }
  // A missing manager, a missing list and an empty list end alike: the old rows are already gone
  // and the notice takes their place.
  if (!taskManager || !taskManager->taskList || taskManager->taskList->tasks.empty()) {
    if (noTasksText) noTasksText->gameObject()->SetActive(true);
    return;
  }
  if (noTasksText) noTasksText->gameObject()->SetActive(false);
  for (const Task_& task : taskManager->taskList->tasks) AddRow(task);
}

void TaskListUI::AddRow(const Task_& task) {
  if (!taskItemTemplate || !taskContent) return;
  GameObject* row = App::Current().Clone(*taskItemTemplate, taskContent.Get());
  // A task at 2 of 5 is open: full alpha and the unchecked sprite. At 5 of 5 it is done: alpha 0.7
  // and the checked sprite.
  bool open = task.currentAmount < task.requiredAmount;
  // The panel is usually closed while rows are rebuilt, so the label is looked for in hidden rows too.
  if (Text* label = row->GetComponentInChildren<Text>(true)) label->SetText(TaskRowText(task));
  if (GameObject* line = row->FindChild(kDescriptionChild))
    if (Text* description = line->GetComponent<Text>()) description->SetText(task.shownDescription.Current());
  if (GameObject* box = row->FindChild("Checkbox"))
    if (Image* mark = box->GetComponent<Image>()) mark->sprite = open ? uncheckedSprite : checkedSprite;
  CanvasGroup* group = row->GetComponent<CanvasGroup>();
  // Added on demand, so the template need not carry a group for the dimming to work.
  if (!group) group = row->AddComponent<CanvasGroup>();
  group->alpha = open ? kOpenRowAlpha : kDoneRowAlpha;
}

}  // namespace cb

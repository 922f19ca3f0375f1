#pragma once
// The on-screen task list: a toggle button opens and closes it; one row per task with its name,
// progress and a check mark, completed rows dimmed. Rows are rebuilt on every task report.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class Button;
class GameObject;
class TaskManager;
class Text;
struct AudioClip;
struct Task_;

class TaskListUI : public Behaviour<TaskListUI> {
 public:
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> clickSound;
  Ref<Button> toggleButton;
  Ref<GameObject> taskPanel;
  Ref<GameObject> taskContent;       // parent of the rows
  // A row: a text label somewhere inside, maybe a "Checkbox" child and a "Task Description" label.
  Ref<GameObject> taskItemTemplate;
  static constexpr const char* kDescriptionChild = "Task Description";
  Ref<Text> noTasksText;
  std::string checkedSprite;
  std::string uncheckedSprite;
  Ref<TaskManager> taskManager;  // empty: the live TaskManager::Instance at start-up
  bool isExpanded = false;

  void TogglePanel();
  void RefreshTaskList();
  void OnTaskUpdated(Task_& updatedTask);

  void OnStart() override;
  void OnRemove() override;

 private:
  void AddRow(const Task_& task);
  int subscription_ = 0;
  LanguageSubscription languageSubscription_;
};

// What the player reads for a task: its shown name in the current language, else its key.
std::string ShownTaskName(const Task_& task);
// "Get 5 wood: 2/5", "获得 5 块木头: 2/5".
std::string TaskRowText(const Task_& task);

}  // namespace cb

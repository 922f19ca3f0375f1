#pragma once
// The on-screen task list: a toggle button opens and closes it; one row per task with its name,
// progress and a check mark, completed rows dimmed. Rows are rebuilt on every task report.
#include <memory>
#include <string>

#include "platform/core/component.h"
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
  Ref<GameObject> taskItemTemplate;  // a row: a text label somewhere inside, maybe a "Checkbox" child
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
};

// "Get 5 wood: 2/5".
std::string TaskRowText(const Task_& task);

}  // namespace cb

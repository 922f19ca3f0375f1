#pragma once
// The scene's task manager: advances the authored tasks by name as the gameplay reports progress,
// tells listeners about every task it touched, and raises the shop's level once every task is done.
#include <functional>
#include <memory>
#include <string>

#include "game/goals/task_record.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace cb {

using TaskUpdated = std::function<void(Task_& task)>;

class TaskManager : public Behaviour<TaskManager> {
 public:
  static inline Ref<TaskManager> Instance;

  std::shared_ptr<TaskList> taskListAsset;  // the authored list, from the scene content
  // The list the manager works on. It shares its records with taskListAsset: all progress is
  // written into the authored records themselves.
  std::shared_ptr<TaskList> taskList;
  Event<Task_&> OnTaskUpdated;

  // Adds amount to every incomplete task whose name matches (trimmed, ignoring case), capped at
  // its requiredAmount; then checks whether everything is done.
  void UpdateTaskProgress(const std::string& taskName, int amount);
  void ResetTasks();
  bool AreAllTasksCompleted() const;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

 private:
  void CheckAllDone();
};

}  // namespace cb

/*
 * Keeps one live manager for the task progress and opens it to other systems through hooks. The
 * first manager created claims Instance; reports then reach UpdateTaskProgress, which raises
 * OnTaskUpdated for each task it advances and ends with the completion check that sets the shop's
 * level. OnRemove gives up Instance and the hooks together, so no hook outlives the manager it
 * serves.
 */
#include "game/goals/task_manager.h"

#include <limits>

#include "game/crafting/crafting_hooks.h"
#include "game/goals/shop_level_hook.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/core/app.h"
#include "platform/core/log.h"

namespace cb {

void TaskManager::OnCreate() {
  // A second manager removes its own object and returns before touching the hooks, so the first
  // stays in charge.
  if (Instance && Instance.Get() != this) {
    Remove(gameObject());
    return;
  }
  Instance = this;
  // Crafting, selling and the run reset reach the tasks through these while this manager lives.
  CraftingHooks::updateTaskProgress = [](const std::string& taskName, int amount) {
    if (Instance) Instance->UpdateTaskProgress(taskName, amount);
  };
  RunResetHooks::resetTasks = [] {
    if (!Instance) return false;
    Instance->ResetTasks();
    return true;
  };
  if (!taskListAsset) {
    Log::Warning("TaskList asset not assigned in TaskManager!");
    taskList.reset();
    return;
  }
  taskList = taskListAsset;
}

void TaskManager::OnStart() {
  // A list that is already complete at start sets the shop's level without waiting for a report.
  if (Instance.Get() == this) CheckAllDone();
}

void TaskManager::OnRemove() {
  // A duplicate on its way out must not clear the hooks of the live manager.
  if (Instance.Get() != this) return;
  Instance.Reset();
  CraftingHooks::updateTaskProgress = nullptr;
  RunResetHooks::resetTasks = nullptr;
}

void TaskManager::UpdateTaskProgress(const std::string& taskName, int amount) {
  if (!taskList) return;
  // Listeners may look at the list but never change its length, so indexes stay valid.
  for (size_t i = 0; i < taskList->tasks.size(); ++i) {
    Task_& task = taskList->tasks[i];
    if (!TaskNamesMatch(task.taskName, taskName) || task.currentAmount >= task.requiredAmount) continue;
    // Summed in 64 bits: a huge report must cap at the requirement, not wrap around.
    long long sum = static_cast<long long>(task.currentAmount) + amount;
    // A negative amount can lower progress, so the sum is held at int's minimum before it is cast
    // back.
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    // At 3 of 5, a report of 4 sums to 7 and is stored as 5, while a report of 1 is stored as 4.
    task.currentAmount = sum < task.requiredAmount ? static_cast<int>(sum) : task.requiredAmount;
    OnTaskUpdated.Raise(task);
  }
  CheckAllDone();
}

void TaskManager::ResetTasks() {
  if (!taskList) {
    Log::Warning("TaskList is null! Make sure it is assigned.");
    return;
  }
  for (size_t i = 0; i < taskList->tasks.size(); ++i) {
    taskList->tasks[i].currentAmount = 0;
    // Raised for every task, even one already at 0, and without a completion check afterwards.
    OnTaskUpdated.Raise(taskList->tasks[i]);
  }
  Log::Info("All tasks have been reset.");
}

bool TaskManager::AreAllTasksCompleted() const {
  // A missing list does not count as complete, but an empty one does, since it has no open task.
  if (!taskList) return false;
  for (const Task_& task : taskList->tasks)
    if (task.currentAmount < task.requiredAmount) return false;
  return true;
}

void TaskManager::CheckAllDone() {
  if (AreAllTasksCompleted()) {
    Log::Info("+++++++++++++++++++++++++++++++++All done.");
    if (const auto& setLevel = ShopLevelHook::setButtonLevel.Get()) setLevel(kAllTasksShopLevel);
  } else {
    Log::Info("---------------------NOT DONE -------------------------------------");
  }
}

}  // namespace cb

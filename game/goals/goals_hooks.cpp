/*
 * Fills the function slots through which crafting, the run reset and the save reach blueprints and
 * tasks. The lambdas capture nothing and look up the manager, panel or component when they are
 * called, so the hooks can be installed before those objects exist. The save addresses tasks by
 * their position in the list and blueprints by recipe index.
 */
#include "game/goals/goals_hooks.h"

#include "game/crafting/crafting_hooks.h"
#include "game/goals/blueprint.h"
#include "game/goals/blueprint_ui_manager.h"
#include "game/goals/task_manager.h"
#include "game/persistence/save_sections.h"
#include "platform/core/app.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/core/game_object.h"

namespace cb {

void InstallGoalsHooks() {
  CraftingHooks::isBlueprintDiscovered = [](int recipeIndex) { return Blueprint::IsDiscovered(recipeIndex); };
  CraftingHooks::markAccidentalBlueprint = [](GameObject& clone, int recipeIndex) {
    // A clone without a Blueprint component is left as it is.
    if (auto* blueprint = clone.GetComponent<Blueprint>()) {
      blueprint->recipeIndex = recipeIndex;
      blueprint->isAccidental = true;
    }
  };
  RunResetHooks::resetBlueprintIndex = [] { Blueprint::nextRecipeIndex = 0; };
  InstallGoalsSaveSections();
}

void InstallGoalsSaveSections() {
  // No manager or no list gives nullopt, which the caller can tell apart from a list that holds no
  // tasks.
  SaveSections::readTasks = []() -> std::optional<std::vector<TaskProgress>> {
    TaskManager* manager = TaskManager::Instance.Get();
    if (!manager || !manager->taskList) return std::nullopt;
    std::vector<TaskProgress> progress;
    for (const Task_& task : manager->taskList->tasks) progress.push_back({task.taskName, task.currentAmount});
    return progress;
  };
  // A position past the end is ignored: with three tasks, positions 0 to 2 are written and 3 is
  // dropped.
  SaveSections::writeTaskAmount = [](std::size_t position, int amount) {
    TaskManager* manager = TaskManager::Instance.Get();
    if (manager && manager->taskList && position < manager->taskList->tasks.size())
      manager->taskList->tasks[position].currentAmount = amount;
  };
  SaveSections::findBlueprints = [] {
    std::vector<BlueprintOnBoard> found;
    for (Blueprint* b : App::Current().FindObjectsOfType<Blueprint>()) found.push_back({b->gameObject(), b->recipeIndex});
    return found;
  };
  SaveSections::restoreBlueprint = [](GameObject& object, int recipeIndex) {
    if (auto* b = object.GetComponent<Blueprint>()) {
      // The flag is set first, so it already holds while InitializeBlueprint runs.
      b->isLoaded = true;
      b->InitializeBlueprint(recipeIndex);
    }
  };
  SaveSections::readNextRecipeIndex = [] { return Blueprint::nextRecipeIndex.Get(); };
  SaveSections::writeNextRecipeIndex = [](int v) { Blueprint::nextRecipeIndex = v; };
  SaveSections::refreshBlueprintPanel = [] {
    if (auto* panel = App::Current().FindObjectOfType<BlueprintUIManager>()) panel->ForcePopulateBlueprintsFromSavedIndex();
  };
}

}  // namespace cb

#pragma once
// What a completed combination tells the goals: task progress by name and blueprint discovery. The
// task manager and the blueprint code fill these when they exist; an empty hook means "not there".
#include <functional>
#include <string>

#include "platform/core/process_wide.h"

namespace cb {

class GameObject;

struct CraftingHooks {
  // TaskManager::Instance->UpdateTaskProgress(taskName, amount); empty while there is no task manager.
  static inline ProcessWide<std::function<void(const std::string& taskName, int amount)>> updateTaskProgress{nullptr};
  // Blueprint::discoveredBlueprints contains the recipe index; empty: nothing is discovered yet.
  static inline ProcessWide<std::function<bool(int recipeIndex)>> isBlueprintDiscovered{nullptr};
  // On a fresh blueprint clone: if it carries a Blueprint, set its recipeIndex and isAccidental = true.
  static inline ProcessWide<std::function<void(GameObject& blueprint, int recipeIndex)>> markAccidentalBlueprint{nullptr};
};

bool HasTaskManager();
void UpdateTaskProgress(const std::string& taskName, int amount);
bool IsBlueprintDiscovered(int recipeIndex);
void MarkAccidentalBlueprint(GameObject& blueprint, int recipeIndex);

}  // namespace cb

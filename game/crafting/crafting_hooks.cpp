/*
 * Calls each hook only when it is filled, so crafting also runs with no task manager or blueprint
 * code: an empty hook turns a report into nothing and the discovery question into false.
 */
#include "game/crafting/crafting_hooks.h"

namespace cb {

bool HasTaskManager() { return static_cast<bool>(CraftingHooks::updateTaskProgress.Get()); }

void UpdateTaskProgress(const std::string& taskName, int amount) {
  if (HasTaskManager()) CraftingHooks::updateTaskProgress.Get()(taskName, amount);
}

bool IsBlueprintDiscovered(int recipeIndex) {
  return CraftingHooks::isBlueprintDiscovered.Get() && CraftingHooks::isBlueprintDiscovered.Get()(recipeIndex);
}

void MarkAccidentalBlueprint(GameObject& blueprint, int recipeIndex) {
  if (CraftingHooks::markAccidentalBlueprint.Get()) CraftingHooks::markAccidentalBlueprint.Get()(blueprint, recipeIndex);
}

}  // namespace cb

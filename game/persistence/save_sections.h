#pragma once
// The parts of the save that the goals own: the task manager's working list and the blueprints. The
// goals fill these hooks; an empty hook means that part is not there, and the save leaves it out.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/process_wide.h"

namespace cb {

class GameObject;

struct TaskProgress {
  std::string taskName;
  int currentAmount = 0;
};

struct BlueprintOnBoard {
  GameObject* object = nullptr;  // valid for the call that returned it
  int recipeIndex = 0;
};

struct SaveSections {
  // TaskManager::Instance's working list in list order; nullopt without a task manager or a list.
  static inline ProcessWide<std::function<std::optional<std::vector<TaskProgress>>()>> readTasks{nullptr};
  // Sets currentAmount of the task at that position of the working list, as is: no clamp, no
  // OnTaskUpdated, no all-done check.
  static inline ProcessWide<std::function<void(std::size_t position, int amount)>> writeTaskAmount{nullptr};

  // Every active object carrying a Blueprint, with its recipeIndex.
  static inline ProcessWide<std::function<std::vector<BlueprintOnBoard>()>> findBlueprints{nullptr};
  // On a fresh clone of the blueprint template: its Blueprint's isLoaded = true, then
  // InitializeBlueprint(recipeIndex).
  static inline ProcessWide<std::function<void(GameObject& blueprint, int recipeIndex)>> restoreBlueprint{nullptr};
  // Blueprint::nextRecipeIndex.
  static inline ProcessWide<std::function<int()>> readNextRecipeIndex{nullptr};
  static inline ProcessWide<std::function<void(int)>> writeNextRecipeIndex{nullptr};
  // The scene's BlueprintUIManager, if any: ForcePopulateBlueprintsFromSavedIndex().
  static inline ProcessWide<std::function<void()>> refreshBlueprintPanel{nullptr};
};

}  // namespace cb

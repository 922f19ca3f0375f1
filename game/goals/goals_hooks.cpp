#include "game/goals/goals_hooks.h"

#include "game/crafting/crafting_hooks.h"
#include "game/goals/blueprint.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/core/game_object.h"

namespace cb {

void InstallGoalsHooks() {
  CraftingHooks::isBlueprintDiscovered = [](int recipeIndex) { return Blueprint::IsDiscovered(recipeIndex); };
  CraftingHooks::markAccidentalBlueprint = [](GameObject& clone, int recipeIndex) {
    if (auto* blueprint = clone.GetComponent<Blueprint>()) {
      blueprint->recipeIndex = recipeIndex;
      blueprint->isAccidental = true;
    }
  };
  RunResetHooks::resetBlueprintIndex = [] { Blueprint::nextRecipeIndex = 0; };
}

}  // namespace cb

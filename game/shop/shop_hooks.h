#pragma once
// The shop's calls into the blueprints, which live in the goals subsystem. The blueprint code fills
// these when it exists; empty means "no blueprints in this game", and a bought blueprint keeps the
// recipe its template was authored with.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

class GameObject;

struct ShopHooks {
  // Blueprint::nextRecipeIndex, the process-wide next recipe a bought blueprint reveals.
  static inline ProcessWide<std::function<int&()>> nextRecipeIndex{nullptr};
  // On a fresh blueprint clone: if it carries a Blueprint, isAccidental = false and recipeIndex.
  static inline ProcessWide<std::function<void(GameObject& blueprint, int recipeIndex)>> bindBoughtBlueprint{nullptr};
};

}  // namespace cb

#pragma once
// The weighted pick among a recipe's results.
#include <cstdint>

#include "game/board/recipe.h"

namespace cb {

// One entry of resultIndexes drawn by weight (ResultWeight), or -1 when the recipe has no results.
// The stored index comes back unchanged, even when it names no template: the caller rejects it.
int PickWeightedResult(const Recipe& recipe);

// The same pick for a given draw in 1..total weight; exposed so the walk can be checked draw by draw.
int WeightedResultForDraw(const Recipe& recipe, int64_t draw);
// 64-bit: authored weights are 32-bit each, and their sum must not wrap.
int64_t TotalResultWeight(const Recipe& recipe);

}  // namespace cb

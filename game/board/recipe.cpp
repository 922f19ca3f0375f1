/*
 * Weights {3, 0} for three results count as 3, 1 and 1.
 */
#include "game/board/recipe.h"

namespace cb {

int ResultWeight(const Recipe& recipe, size_t i) {
  if (i < recipe.resultWeights.size() && recipe.resultWeights[i] >= 1) {
    return recipe.resultWeights[i];
  }
  return 1;
}

}  // namespace cb

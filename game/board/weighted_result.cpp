/*
 * Draws a number from 1 to the total weight and walks the running sum until it reaches that
 * number.
 */
#include "game/board/weighted_result.h"

#include <limits>

#include "platform/core/random.h"

namespace cb {

int64_t TotalResultWeight(const Recipe& recipe) {
  int64_t total = 0;
  for (size_t i = 0; i < recipe.resultIndexes.size(); ++i) total += ResultWeight(recipe, i);
  return total;
}

int WeightedResultForDraw(const Recipe& recipe, int64_t draw) {
  int64_t running = 0;
  for (size_t i = 0; i < recipe.resultIndexes.size(); ++i) {
    running += ResultWeight(recipe, i);
    // With weights 2, 1, 3, draws 1 and 2 give the first entry, 3 the second, 4 to 6 the third.
    if (running >= draw) return recipe.resultIndexes[i];
  }
  return -1;
}

int PickWeightedResult(const Recipe& recipe) {
  if (recipe.resultIndexes.empty()) return -1;
  const int64_t total = TotalResultWeight(recipe);
  int64_t draw;
  // Strictly below the int maximum, so that total + 1 still fits in an int.
  if (total < std::numeric_limits<int>::max()) {
    // Random::Range(int) is half-open, so total + 1 includes the top draw.
    draw = Random::Range(1, static_cast<int>(total) + 1);
  } else {
    draw = 1 + static_cast<int64_t>(Random::Bits64() % static_cast<uint64_t>(total));
  }
  return WeightedResultForDraw(recipe, draw);
}

}  // namespace cb

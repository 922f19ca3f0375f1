#pragma once
// One authored recipe: a multiset of ingredient kinds that, given timeToMake seconds of game time,
// yields one weighted result or all of its results.
#include <cstddef>
#include <vector>

namespace cb {

struct Recipe {
  std::vector<int> ingredientIndexes;  // an index listed twice needs two elements of that kind
  std::vector<int> resultIndexes;
  std::vector<int> resultWeights;      // by position in resultIndexes; may be shorter or empty
  float timeToMake = 0.0f;             // seconds of game time per cycle
  bool spawnAllResults = false;        // true: one element per result entry, weights ignored
};

// Weight of result entry i: resultWeights[i] when present and at least 1, otherwise 1, so a short,
// empty or non-positive weight list never makes an entry impossible to draw.
int ResultWeight(const Recipe& recipe, size_t i);

}  // namespace cb

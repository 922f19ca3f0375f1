#pragma once
// The shop's candidate kinds per level, with optional weights by position, and the half side of
// the square in which bought elements land (the centre square of half side 10 is excluded, so it
// must be greater than 10).
#include <vector>

namespace cb {

struct ShopTables {
  std::vector<int> level1Indexes;
  std::vector<int> level1Weights;  // empty, or one entry per level1Indexes entry
  std::vector<int> level2Indexes;
  std::vector<int> level2Weights;
  float spawnRange = 15.0f;
};

}  // namespace cb

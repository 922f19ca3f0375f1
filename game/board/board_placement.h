#pragma once
// One element on the starting board of a new game, placed on the ground at (x, z).

namespace cb {

struct BoardPlacement {
  int elementIndex = 0;
  float x = 0.0f;
  float z = 0.0f;
};

}  // namespace cb

#pragma once
// A rectangle of the board's ground in world x and z; unbounded unless set. The scene uses it to
// keep new pieces where its default view shows them clear of the interface.
#include <algorithm>
#include <limits>

namespace cb {

struct GroundRect {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  float minX = -kUnbounded, maxX = kUnbounded;
  float minZ = -kUnbounded, maxZ = kUnbounded;

  // This rectangle cut down to the square of half side `half` around the origin.
  GroundRect WithinSquare(float half) const {
    return {std::max(minX, -half), std::min(maxX, half), std::max(minZ, -half), std::min(maxZ, half)};
  }
  bool Empty() const { return !(minX <= maxX && minZ <= maxZ); }
};

}  // namespace cb

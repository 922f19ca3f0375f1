#include "platform/sdl/view_frustum.h"

namespace cb {

ViewFrustum::ViewFrustum(const glm::mat4& m) {
  // Rows of the matrix: a clip-space point is inside when -w <= x, y, z <= w.
  glm::vec4 row[4];
  for (int r = 0; r < 4; ++r) row[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = row[3] + row[axis];
    planes_[2 * axis + 1] = row[3] - row[axis];
  }
  for (glm::vec4& p : planes_) {
    float length = glm::length(glm::vec3(p));
    if (length > 0.f) p /= length;
  }
}

bool ViewFrustum::Touches(glm::vec3 centre, float radius) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

}  // namespace cb

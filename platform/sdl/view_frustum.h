#pragma once
// The six planes of a view-projection's clip volume, for leaving out objects nobody would see.
#include <array>

#include <glm/glm.hpp>

namespace cb {

class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& viewProjection);
  // Whether a sphere reaches into the volume (near and far included). Conservative at the corners.
  bool Touches(glm::vec3 centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace cb

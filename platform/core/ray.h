/*
 * A ray whose unit direction makes At's argument a true length.
 */
#pragma once
#include <glm/glm.hpp>

namespace cb {

struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace cb

#pragma once
// A light. The sun is directional: it shines along its object's forward axis (+z).
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace cb {

enum class LightType { Directional, Point };

class Light : public Behaviour<Light> {
 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.f, 0.96f, 0.88f, 1.f};
  float intensity = 1.f;
  bool shadows = true;
  float range = 10.f;  // point lights only

  // The first enabled directional light of the loaded and kept scenes, or nullptr.
  static Light* sun();

  glm::vec3 Direction() const;
};

}  // namespace cb

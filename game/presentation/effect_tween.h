#pragma once
// A short effect's life (a puff, a flourish): it swells and shrinks away over its duration while it
// rises and turns, then removes its object. Scaled time, so a stopped game holds its effects.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace cb {

class EffectTween : public Behaviour<EffectTween> {
 public:
  float duration = 0.4f;  // seconds
  float peakScale = 1.f;  // the size at its fullest, a third of the way in
  float rise = 0.f;       // world units up over the whole duration
  float spin = 0.f;       // degrees about the world's up axis over the whole duration

  // The size at a fraction of the duration: 0 at both ends, peakScale about a third of the way.
  static float ScaleAt(float t, float peak);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Place();
  float age_ = 0.f;
  glm::vec3 origin_{0.f};
  glm::quat turn_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace cb

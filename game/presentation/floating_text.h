#pragma once
// A label that rises and fades away over its duration, then removes its object ("+3 金币" over
// the volcano). Scaled time, like the other short effects.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Text;

class FloatingText : public Behaviour<FloatingText> {
 public:
  float duration = 1.2f;  // seconds
  float rise = 1.4f;      // world units up

  // The labels' opacity at a fraction of the duration: whole for the first half, then fading out.
  static float AlphaAt(float t);

  void OnStart() override;
  void OnUpdate() override;

 private:
  float age_ = 0.f;
  glm::vec3 origin_{0.f};
  std::vector<Ref<Text>> texts_;
  std::vector<float> alphas_;
};

}  // namespace cb

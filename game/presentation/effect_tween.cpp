/*
 * Start records the object's position and rotation, and each frame computes the pose afresh from
 * these and the age, so no error builds up over frames.
 */
#include "game/presentation/effect_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/time.h"

namespace cb {

float EffectTween::ScaleAt(float t, float peak) {
  t = std::clamp(t, 0.f, 1.f);
  // The sine peaks where t^0.6 is 0.5, at t of about 0.315.
  return peak * std::sin(3.14159265f * std::pow(t, 0.6f));
}

void EffectTween::OnStart() {
  origin_ = transform().Position();
  turn_ = transform().Rotation();
  age_ = 0.f;
  Place();
}

void EffectTween::OnUpdate() {
  age_ += Time::deltaTime;
  if (age_ >= duration) {
    Remove(gameObject());
    return;
  }
  Place();
}

void EffectTween::Place() {
  const float t = duration > 0.f ? age_ / duration : 1.f;
  Transform& at = transform();
  // Eases out: half the time covers 75% of the rise.
  at.SetPosition(origin_ + glm::vec3(0.f, rise * (1.f - (1.f - t) * (1.f - t)), 0.f));
  at.SetRotation(glm::angleAxis(glm::radians(spin * t), glm::vec3(0.f, 1.f, 0.f)) * turn_);
  // The floor keeps the scale above zero at the start, where ScaleAt gives 0.
  at.SetLocalScale(glm::vec3(std::max(ScaleAt(t, peakScale), 1e-3f)));
}

}  // namespace cb

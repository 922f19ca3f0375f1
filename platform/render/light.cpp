/*
 * Searches for the sun afresh on each call, so disabling a light or changing its type counts from
 * the next call. Without an App there is no sun.
 */
#include "platform/render/light.h"

#include "platform/core/app.h"

namespace cb {

Light* Light::sun() {
  if (!App::HasCurrent()) return nullptr;
  for (Light* light : App::Current().FindObjectsOfType<Light>())
    if (light->enabled() && light->type == LightType::Directional) return light;
  return nullptr;
}

glm::vec3 Light::Direction() const { return glm::normalize(transform().Forward()); }

}  // namespace cb

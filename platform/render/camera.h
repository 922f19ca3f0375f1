#pragma once
// An orthographic camera looking along its object's forward axis (+z). The main camera is the first
// enabled camera on an object tagged "MainCamera".
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ray.h"

namespace cb {

class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 5.f;  // half the view height in world units
  float nearClip = 0.1f;
  float farClip = 200.f;
  glm::vec4 backgroundColor{0.35f, 0.55f, 0.75f, 1.f};

  static Camera* main();

  float Aspect() const;
  // Screen pixels (origin top-left) to a ray from the near plane along the view direction.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // World to screen pixels; z is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // Screen pixels plus a distance in front of the camera to world.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

  // For the renderer (OpenGL clip space).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
};

}  // namespace cb

#include "game/shop/camera_glide.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace cb {

glm::vec3 CameraGlidePath::PositionAt(float elapsed) const {
  const float t = duration > 0.f ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
  return t >= 1.f ? toPosition : glm::mix(fromPosition, toPosition, t);
}

glm::quat CameraGlidePath::RotationAt(float elapsed) const {
  const float t = duration > 0.f ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
  return t >= 1.f ? toRotation : glm::slerp(fromRotation, toRotation, t);
}

glm::vec3 PositionShowing(const Camera& camera, glm::vec3 position, glm::vec3 point, float share) {
  const Transform& t = camera.transform();
  const glm::vec3 right = t.Right(), up = t.Up();
  const float halfWidth = camera.orthographicSize * camera.Aspect(), halfHeight = camera.orthographicSize;
  // The point's place in the view, in world units from its centre along right and up.
  const glm::vec3 d = point - position;
  const float x = glm::dot(d, right), y = glm::dot(d, up);
  const float limitX = share * halfWidth, limitY = share * halfHeight;
  const float shiftX = x - std::clamp(x, -limitX, limitX), shiftY = y - std::clamp(y, -limitY, limitY);
  if (shiftX == 0.f && shiftY == 0.f) return position;
  // A move over the ground (dx, 0, dz) shifts the view by its dot products with right and up.
  const float a = right.x, b = right.z, c = up.x, e = up.z;
  const float det = a * e - b * c;
  if (std::abs(det) < 1e-5f) return position;  // looking straight along the ground: no way to frame
  const float dx = (shiftX * e - b * shiftY) / det, dz = (a * shiftY - c * shiftX) / det;
  return position + glm::vec3(dx, 0.f, dz);
}

}  // namespace cb

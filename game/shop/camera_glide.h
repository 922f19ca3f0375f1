#pragma once
// The shop's camera moves after a purchase: a glide of the main camera between two poses, and the
// framing that shows a point on the board while moving the view as little as possible. Scaled time:
// a glide halts while the game's time is frozen, whatever the game speed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cb {

class Camera;

// One glide from a pose to another over `duration` seconds of scaled time.
struct CameraGlidePath {
  glm::vec3 fromPosition{0.f};
  glm::quat fromRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 toPosition{0.f};
  glm::quat toRotation{1.f, 0.f, 0.f, 0.f};
  float duration = 1.f;

  // The pose after `elapsed` seconds; the end pose from `duration` on.
  glm::vec3 PositionAt(float elapsed) const;
  glm::quat RotationAt(float elapsed) const;
};

// Where the camera, looking as it does now, stands when `point` shows within the middle `share` of
// its view (0.6: the middle 60 % across and down), moved over the ground from `position` no more than
// that needs. A point already inside leaves the position as it is.
glm::vec3 PositionShowing(const Camera& camera, glm::vec3 position, glm::vec3 point, float share);

}  // namespace cb

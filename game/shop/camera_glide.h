#pragma once
// The shop's glide of the main camera to a bought element. Scaled time: it halts while the game's
// time is frozen, whatever the game speed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/routine.h"

namespace cb {

// Moves the main camera to the pose over `duration` seconds, one step per frame, and ends exactly
// on it. No effect without a main camera.
Routine CameraGlide(glm::vec3 targetPosition, glm::quat targetRotation, float duration);

// Euler angles in degrees, applied about z, then x, then y (pitch 45, yaw 45 looks down and along +x+z).
glm::quat EulerDegrees(glm::vec3 degrees);

}  // namespace cb

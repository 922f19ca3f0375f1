#include "game/shop/camera_glide.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace cb {

glm::quat EulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

Routine CameraGlide(glm::vec3 targetPosition, glm::quat targetRotation, float duration) {
  Camera* main = Camera::main();
  if (!main) co_return;
  // The camera may go between frames (a scene change); hold it by handle.
  Ref<GameObject> camera(main->gameObject());
  const glm::vec3 startPosition = main->transform().Position();
  const glm::quat startRotation = main->transform().Rotation();
  float elapsed = 0.f;
  while (elapsed < duration) {
    GameObject* object = camera.Get();
    if (!object) co_return;
    elapsed += Time::deltaTime;
    const float t = std::clamp(elapsed / duration, 0.f, 1.f);
    object->transform().SetPositionAndRotation(glm::mix(startPosition, targetPosition, t),
                                               glm::slerp(startRotation, targetRotation, t));
    co_await NextFrame();
  }
  if (GameObject* object = camera.Get()) object->transform().SetPositionAndRotation(targetPosition, targetRotation);
}

}  // namespace cb

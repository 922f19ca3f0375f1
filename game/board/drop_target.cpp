#include "game/board/drop_target.h"

#include <cmath>
#include <vector>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace cb {
namespace {

// A pointer whose ground point lies this close to the piece lands there, as an ordinary drop.
constexpr float kReachOfTheGroundPoint = 1.5f;
// Otherwise the piece lands this far from the target's centre, on the side facing the camera, so
// it stays in sight and well within the drop radius.
constexpr float kBeside = 1.2f;

bool IsCarried(const GameObject* object) {
  const DraggableObject* drag = object->GetComponent<DraggableObject>();
  return drag && drag->isDragging;
}

}  // namespace

GameObject* PieceUnderPointer() {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  for (const RaycastHit& hit : Physics::RaycastAll(ray, INFINITY, kDefaultRaycastLayers)) {
    GameObject* object = hit.gameObject();
    if (!object || object->IsRemoving()) continue;
    if (IsCarried(object)) continue;
    return object->GetComponent<Element>() ? object : nullptr;
  }
  return nullptr;
}

DropAim AimDrop(GameObject* target, glm::vec3 groundHit, float lift) {
  DropAim aim;
  aim.target = target;
  aim.landing = groundHit + glm::vec3(0.f, lift, 0.f);
  if (!target) {
    aim.centre = aim.landing;
    return aim;
  }
  const glm::vec3 at = target->transform().Position();
  aim.centre = at;
  const glm::vec2 offset{groundHit.x - at.x, groundHit.z - at.z};
  if (glm::length(offset) <= kReachOfTheGroundPoint) return aim;
  glm::vec2 towardCamera{0.f, -1.f};
  if (const Camera* camera = Camera::main()) {
    const glm::vec3 back = -camera->transform().Forward();
    if (glm::length(glm::vec2(back.x, back.z)) > 1e-4f) towardCamera = glm::normalize(glm::vec2(back.x, back.z));
  }
  aim.landing = glm::vec3(at.x + towardCamera.x * kBeside, groundHit.y + lift, at.z + towardCamera.y * kBeside);
  return aim;
}

}  // namespace cb

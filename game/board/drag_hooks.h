#pragma once
// The drag's calls into the battle manager and the camera controller, which live in layers the board
// cannot include. Their owners fill these when they register and empty them when they go; empty
// means "not in the scene".
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/process_wide.h"

namespace cb {

class Component;
class GameObject;

struct DragHooks {
  // BattleManager::Instance->TryStartBattle(position, radius).
  static inline ProcessWide<std::function<void(glm::vec3 position, float radius)>> tryStartBattle{nullptr};
  // Whether dropping `carried` on `target` would start or join a fight (a villager on an animal, or
  // the other way round); empty: no battles in the scene.
  static inline ProcessWide<std::function<bool(GameObject& carried, GameObject& target)>> wouldFight{nullptr};
  // The scene's CameraControl; the drag only flips its enabled switch.
  static inline ProcessWide<std::function<Component*()>> findCameraControl{nullptr};
};

}  // namespace cb

#pragma once
// The drag's calls into the battle manager and the camera controller, which live in layers the board
// cannot include. Their owners fill these when they register and empty them when they go; empty
// means "not in the scene".
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/process_wide.h"

namespace cb {

class Component;

struct DragHooks {
  // BattleManager::Instance->TryStartBattle(position, radius).
  static inline ProcessWide<std::function<void(glm::vec3 position, float radius)>> tryStartBattle{nullptr};
  // The scene's CameraControl; the drag only flips its enabled switch.
  static inline ProcessWide<std::function<Component*()>> findCameraControl{nullptr};
};

}  // namespace cb

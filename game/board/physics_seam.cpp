#include "game/board/physics_seam.h"

#include "game/board/element.h"
#include "platform/core/app.h"

namespace cb {

// No physics engine yet: no bodies, and the overlap falls back to element positions in creation order.
Component* FindRigidbody(const GameObject&) { return nullptr; }

void AddImpulse(Component&, glm::vec3) {}

std::vector<GameObject*> ObjectsOverlappingSphere(glm::vec3 centre, float radius) {
  std::vector<GameObject*> found;
  for (Element* e : App::Current().FindObjectsOfType<Element>()) {
    if (glm::distance(e->transform().Position(), centre) <= radius) found.push_back(e->gameObject());
  }
  return found;
}

}  // namespace cb

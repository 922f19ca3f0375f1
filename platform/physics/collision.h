#pragma once
// What a contact callback is told: always about the OTHER object of the pair. Pointers are valid for
// the call only.
#include <glm/glm.hpp>

namespace cb {

class Collider;
class GameObject;

struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  glm::vec3 point{0.f};             // a contact point in world space
  glm::vec3 relativeVelocity{0.f};  // the receiver's velocity minus the other's
  glm::vec3 normal{0.f, 1.f, 0.f};  // the contact's normal, pointing from the other object toward the receiver
};

}  // namespace cb

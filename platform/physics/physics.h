#pragma once
// Queries and settings of the running App's physics world. With no PhysicsWorld service every query
// finds nothing.
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/layers.h"
#include "platform/core/ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace cb {

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float distance = 0.f;
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

enum class TriggerInteraction { Ignore, Collide };

class Physics {
 public:
  // The nearest hit on an object whose layer is in the mask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                      LayerMask mask = kDefaultRaycastLayers, TriggerInteraction triggers = TriggerInteraction::Collide);
  // One hit per collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                            LayerMask mask = kDefaultRaycastLayers,
                                            TriggerInteraction triggers = TriggerInteraction::Collide);
  // Colliders touching or inside the sphere, found through the broadphase.
  static std::vector<Collider*> OverlapSphere(glm::vec3 centre, float radius, LayerMask mask = kAllLayers,
                                              TriggerInteraction triggers = TriggerInteraction::Collide);
  // The same colliders into a buffer the caller keeps (cleared first), for callers that ask often.
  static void OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, TriggerInteraction triggers,
                            std::vector<Collider*>& found);
  static glm::vec3 gravity();
  static void SetGravity(glm::vec3 g);
};

}  // namespace cb

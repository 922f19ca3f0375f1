/*
 * Passes static calls on to the current App's PhysicsWorld, looked up afresh on each call so that
 * no pointer to it is kept here.
 */
#include "platform/physics/physics.h"

#include "platform/core/app.h"
#include "platform/physics/physics_world.h"

namespace cb {
namespace {
PhysicsWorld* World() { return App::HasCurrent() ? App::Current().Service<PhysicsWorld>() : nullptr; }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, TriggerInteraction triggers) {
  PhysicsWorld* world = World();
  // On a miss hit keeps its old contents, so it means something only when this returns true.
  return world && world->Raycast(ray, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            TriggerInteraction triggers) {
  PhysicsWorld* world = World();
  return world ? world->RaycastAll(ray, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                              TriggerInteraction triggers) {
  PhysicsWorld* world = World();
  return world ? world->OverlapSphere(centre, radius, mask, triggers) : std::vector<Collider*>{};
}

void Physics::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, TriggerInteraction triggers,
                            std::vector<Collider*>& found) {
  // Cleared here too: without a world nothing else would drop the last call's results.
  found.clear();
  if (PhysicsWorld* world = World()) world->OverlapSphere(centre, radius, mask, triggers, found);
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* world = World();
  // The value a new PhysicsWorld starts with.
  return world ? world->gravity() : glm::vec3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(glm::vec3 g) {
  // Without a world the value is lost, not kept for a later one.
  if (PhysicsWorld* world = World()) world->SetGravity(g);
}

}  // namespace cb

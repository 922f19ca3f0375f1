/*
 * Joins a collider to the current app's physics world when enabled, and takes it out when
 * disabled, removed or destroyed.
 */
#include "platform/physics/collider.h"

#include "platform/core/app.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace cb {

Collider::~Collider() { Leave(); }

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() {
  // One already in a world is not registered again; without a current app it stays out.
  if (world_ || !App::HasCurrent()) return;
  if (PhysicsWorld* world = App::Current().Service<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisable() { Leave(); }
void Collider::OnRemove() { Leave(); }

void Collider::Leave() {
  if (world_) world_->Unregister(*this);
}

}  // namespace cb

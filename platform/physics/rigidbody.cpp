/*
 * Forwards a rigid body component's motion calls to the Bullet body that the physics world keeps
 * for it. Calls look the world up afresh and, for forces and velocity changes, ask it for the
 * body, so no Bullet pointer is held here between calls. Switches such as gravity are written to
 * the component's own fields first and then applied through the world. With no current app or no
 * body, velocities read zero and motion changes do nothing.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/app.h"
#include "platform/physics/physics_world.h"

namespace cb {
namespace {
btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

PhysicsWorld* World() { return App::HasCurrent() ? App::Current().Service<PhysicsWorld>() : nullptr; }

btRigidBody* BodyOf(const Rigidbody& rb) {
  PhysicsWorld* world = World();
  return world ? world->BodyOf(rb) : nullptr;
}

btRigidBody* BodyToChange(const Rigidbody& rb) {
  PhysicsWorld* world = World();
  return world ? world->BodyToChange(rb) : nullptr;
}
}  // namespace

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  btRigidBody* body = BodyToChange(*this);
  if (!body || isKinematic) return;
  // Bullet does not integrate a sleeping body, so without this the push would not move it.
  body->activate(true);
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(Bt(force)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(Bt(force)); break;
    // Mass plays no part here: 6 adds 6 to the velocity, while an Impulse of 6 on a body of mass 2
    // adds 3.
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + Bt(force)); break;
  }
}

glm::vec3 Rigidbody::velocity() const {
  PhysicsWorld* world = World();
  return world ? world->LinearVelocity(*this) : glm::vec3(0.f);
}

void Rigidbody::SetVelocity(glm::vec3 v) {
  if (btRigidBody* body = BodyToChange(*this)) {
    body->activate(true);
    body->setLinearVelocity(Bt(v));
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  btRigidBody* body = BodyOf(*this);
  return body ? Glm(body->getAngularVelocity()) : glm::vec3(0.f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
  if (btRigidBody* body = BodyToChange(*this)) {
    body->activate(true);
    body->setAngularVelocity(Bt(w));
  }
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity = on;
  if (PhysicsWorld* world = World()) world->ApplyBodySettings(*this);
}

void Rigidbody::SetKinematic(bool on) {
  isKinematic = on;
  if (PhysicsWorld* world = World()) world->ApplyBodySettings(*this);
}

void Rigidbody::MovePosition(glm::vec3 position) {
  // The transform is moved first, so the object changes place even when there is no world to tell.
  transform().SetPosition(position);
  if (PhysicsWorld* world = World()) world->ApplyBodySettings(*this);
}

void Rigidbody::Sleep() {
  if (PhysicsWorld* world = World()) world->PutToSleep(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = World()) world->MarkChanged(*gameObject());
}
void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = World()) world->MarkChanged(*gameObject());
}
void Rigidbody::OnRemove() {
  if (PhysicsWorld* world = World()) world->MarkChanged(*gameObject());
}

}  // namespace cb

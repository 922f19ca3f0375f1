#pragma once
// The physics service: a Bullet world holding one body per enabled collider on an active object.
// Each fixed step: look for moved transforms and changed fields (a moved transform teleports its body,
// keeping the body's velocity), simulate, write dynamic bodies' poses back to their transforms, then
// send contact and trigger callbacks (see contact_tracker.h). Queries see new colliders and moved
// transforms at once. A pile that has been quiet for half a second settles as a whole: its pieces
// stop costing anything until something heads into them, game code moves them or changes their
// motion, or the ground changes. Each step looks at the awake bodies only.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/app_service.h"
#include "platform/physics/physics.h"

class btRigidBody;

namespace cb {

class GameObject;

class PhysicsWorld : public AppService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void PhysicsStep(float fixedDelta) override;
  // A frame that removes many bodies drops all their pairs in one pass first (see RemoveLeaving).
  void BeforeRemovals(const std::vector<GameObject*>& leaving) override;

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, TriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, TriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, TriggerInteraction triggers);
  // The same, into `found` (cleared first).
  void OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, TriggerInteraction triggers,
                     std::vector<Collider*>& found);
  glm::vec3 gravity() const;
  void SetGravity(glm::vec3 g);

  // Colliders in the world (enabled, on active objects).
  size_t BodyCount() const;
  // Pairs of bodies whose bounds overlap (Bullet's broadphase pairs), as the last sync left them.
  size_t PairCount() const;

  // Called by colliders and rigid bodies.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // The object's Rigidbody came, went or switched on or off.
  void MarkChanged(const GameObject& object);
  // The Bullet body that carries this Rigidbody, brought up to date first; nullptr when it has none.
  btRigidBody* BodyOf(const Rigidbody& rb);
  // The same, for a change of its motion: a settled body wakes first.
  btRigidBody* BodyToChange(const Rigidbody& rb);
  // The body's speed (zero without a body), brought up to date first unless it is settled.
  glm::vec3 LinearVelocity(const Rigidbody& rb);
  // Whether the body rests settled on the ground (see physics_world.cpp).
  bool IsSettled(const Rigidbody& rb);
  void ApplyBodySettings(const Rigidbody& rb);
  // Settles the body at the next step if it rests on something (see Rigidbody::Sleep).
  void PutToSleep(const Rigidbody& rb);

  // A moving body found outside the play area, with its bounds in the world at that moment.
  struct Stray {
    Rigidbody* body;
    glm::vec3 low, high;
  };
  // Dynamic bodies whose centre leaves this box are handed to `onStray` after the step's callbacks,
  // on every step they are out, so that the game can put them back. Only bodies that moved in the
  // step are looked at: nothing at rest can leave.
  void SetPlayArea(glm::vec3 low, glm::vec3 high, std::function<void(const Stray&)> onStray);
  void ClearPlayArea();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cb

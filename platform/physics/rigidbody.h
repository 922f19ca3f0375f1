#pragma once
// A rigid body driving the colliders of its object. The body exists once its object has a collider in
// the world; until then the velocity reads zero and forces are dropped. Fields set right after
// AddComponent take effect before the first step; later changes apply at the next physics step.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace cb {

enum class ForceMode { Force, Impulse, VelocityChange };

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  float mass = 1.f;
  float drag = 0.f;          // linear damping, 0..1 per second
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  // Force lasts one physics step; Impulse and VelocityChange act at once.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 w);
  void SetUseGravity(bool on);
  void SetKinematic(bool on);
  // Moves the object and its body there now (the velocity is kept).
  void MovePosition(glm::vec3 position);
  // Puts the body to rest from the next physics step on, if something holds it up (a board read
  // back from a save comes back at rest instead of every piece falling into place again).
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;
};

}  // namespace cb

#pragma once
// Collision shapes. A collider on an object without a Rigidbody is static; with one it moves with the
// body (dynamic or kinematic). Shapes are built when the physics next looks at the world, so fields may
// be set right after AddComponent; later field changes apply at the next physics step.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class PhysicsWorld;
class Rigidbody;
struct ColliderEntry;

enum class ShapeKind { Box, Sphere, Capsule };

// What the world needs to build a shape, in the object's local units (before the object's scale).
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 size{1.f};
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.f};  // shape centre in the object's local space

  // The behaviour of the board piece this collider belongs to (one kind per game), set by that
  // behaviour: callers of the world's queries look it up for every hit, and a weak handle costs
  // less than a search of the object's components. Empty when unset or gone; never copied.
  Ref<Component> piece;

  // The Rigidbody on this collider's object, if any.
  Rigidbody* attachedRigidbody() const;
  virtual ShapeDesc Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class PhysicsWorld;
  friend class LaggingLeaves;
  void Leave();
  PhysicsWorld* world_ = nullptr;
  ColliderEntry* entry_ = nullptr;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  glm::vec3 size{1.f};
  ShapeDesc Shape() const override { return {ShapeKind::Box, size, 0.f, 0.f, 1}; }
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;
  ShapeDesc Shape() const override { return {ShapeKind::Sphere, glm::vec3(0.f), radius, 0.f, 1}; }
};

// Height includes both caps; direction is the axis along the height (0 x, 1 y, 2 z).
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;
  ShapeDesc Shape() const override { return {ShapeKind::Capsule, glm::vec3(0.f), radius, height, direction}; }
};

}  // namespace cb

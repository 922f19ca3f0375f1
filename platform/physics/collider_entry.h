#pragma once
// What the physics world keeps for each collider: its Bullet body, what the body was built from,
// and its place in the settling of piles (see physics_world.cpp). Bullet headers: platform/physics
// only.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cb {

enum class Motion { Static, Kinematic, Dynamic };

struct BodySettings {
  float mass = 1.f, drag = 0.f, angularDrag = 0.f;
  bool useGravity = true, freezeRotation = false;
  bool operator==(const BodySettings&) const = default;
};

// One collider's Bullet body and what it was built from.
struct ColliderEntry {
  Collider* collider = nullptr;  // valid while registered
  size_t index = 0;
  std::unique_ptr<btCollisionShape> primitive;
  btScalar reach = BT_LARGE_FLOAT;  // no point of the primitive lies farther from the body's origin (ShapeReach)
  // The collider's centre in the object's frame (scaled). The body sits there rather than carrying
  // its shape as an off-centre compound child: compounds cost a tree walk per contact.
  btVector3 offset{0, 0, 0};
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  ShapeDesc shape;
  glm::vec3 center{0.f};
  glm::vec3 scale{1.f};
  Motion motion = Motion::Static;
  bool trigger = false;
  BodySettings settings;
  bool settingsApplied = false;
  btCollisionObject* ignored = nullptr;  // the object's driving body, for a second collider on it
  uint64_t seenChange = 0;
  // The object's Rigidbody and the collider carrying it, looked up again when components change.
  uint64_t seenStructure = ~0ull;
  Ref<Rigidbody> rigidbody;
  ColliderEntry* primary = nullptr;
  int listedAt = -1;  // its place in the awake list, -1 when it is not there
  bool stillBefore = true;  // out of the world or asleep when the step began: Bullet did not look at its pairs
  glm::vec3 velocityBefore{0.f};  // at the start of the step: the speed of an impact, before it is solved
  // Settling: a quiet piece of a cluster that stands on something settled is held still as an
  // immovable sleeper until something moves it (see Settle and WakeSleepersInReach).
  int restSteps = 0;
  btVector3 restAnchor{0, 0, 0};  // where it was when its quiet steps began
  btVector3 supportAnchor{0, 0, 0};  // where it was when a blow woke it, with settled pieces still on it
  bool settled = false;
  bool onGround = false;  // this step: resting on static ground or on a settled piece
  bool resting = false;   // this step: resting on something (the ground, a settled piece or one of its cluster)
  // The cluster of touching unsettled pieces this one belongs to (union-find, rebuilt every step);
  // its root tells whether the cluster stands on something settled.
  ColliderEntry* cluster = nullptr;
  uint64_t clusterStep = ~0ull;  // the step in which the cluster rooted here was found standing
  bool woke = false;      // woken or moved by game code since the last step
  bool moved = false;     // put somewhere by game code since the last step
  bool leafLags = false;  // its pose is current but its broadphase box is not yet (LaggingLeaves)
  // Settled pieces resting on this one while it is settled: they wake with it (a pile rests layer
  // on layer, and a piece whose support goes must fall).
  std::vector<ColliderEntry*> supporters;  // this step: pieces under this one
  std::vector<Ref<Collider>> dependents;
};


inline btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

inline ColliderEntry* EntryOf(const btCollisionObject* object) {
  return object ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
}

}  // namespace cb

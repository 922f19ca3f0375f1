#pragma once
// The Bullet callbacks behind the world's queries (rays, the sphere overlap) and its trigger tests,
// and the plain-geometry test of a sphere against a collider's shape. Bullet headers:
// platform/physics only.
#include "platform/core/game_object.h"
#include "platform/physics/collider_entry.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_query.h"

namespace cb {

inline bool Accepts(const ColliderEntry* e, LayerMask mask, TriggerInteraction triggers) {
  if (!e || !e->inWorld || !e->collider->IsActiveAndEnabled()) return false;
  if (triggers == TriggerInteraction::Ignore && e->trigger) return false;
  int layer = e->collider->gameObject()->layer;
  return layer >= 0 && layer < 32 && (mask & LayerBit(layer)) != 0;
}

struct RayHits : btCollisionWorld::RayResultCallback {
  LayerMask mask;
  TriggerInteraction triggers;
  struct Hit {
    ColliderEntry* entry;
    float fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;
  RayHits(LayerMask m, TriggerInteraction t) : mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderEntry* e = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return e && !e->leafLags && Accepts(e, mask, triggers);  // a lagging leaf is tested by itself
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({EntryOf(r.m_collisionObject), r.m_hitFraction, n});
    return m_closestHitFraction;  // keep looking: every hit is wanted
  }
};

// Whether a body's current bounding box (as its broadphase leaf would hold it) meets a sphere.
inline bool BoxMeetsSphere(const btCollisionObject& object, const btVector3& centre, btScalar radius) {
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  return DistanceSquared(centre, lo, hi) <= radius * radius;
}

// How far the farthest point of a primitive lies from its centre, a hair more for rounding; a
// shape of another kind is taken to reach everywhere.
inline btScalar ShapeReach(const btCollisionShape& shape) {
  btScalar reach = BT_LARGE_FLOAT;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: reach = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().length(); break;
    case SPHERE_SHAPE_PROXYTYPE: reach = static_cast<const btSphereShape&>(shape).getRadius(); break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      reach = capsule.getRadius() + capsule.getHalfHeight();
      break;
    }
    default: return reach;
  }
  return reach * btScalar(1.0001) + btScalar(1e-4);
}

// Whether a sphere surely misses a body: its centre is farther from the body's origin than the
// radius and the primitive's reach together. Never true where SphereMeets would say they meet.
inline bool OutOfReach(const ColliderEntry& e, const btVector3& centre, btScalar radius) {
  if (e.reach >= BT_LARGE_FLOAT) return false;
  const btScalar within = radius + e.reach;
  return (e.body->getWorldTransform().getOrigin() - centre).length2() > within * within;
}

// Whether SphereMeets needs no bounding box test first.
inline bool ExactlyTested(const ColliderEntry& e) {
  const int type = e.primitive->getShapeType();
  return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// Whether a sphere meets a collider's primitive, by plain geometry in the primitive's frame: far
// cheaper than a general contact test for the three shapes colliders are made of.
inline bool SphereMeets(const ColliderEntry& e, const btCollisionObject& object, const btVector3& centre, btScalar radius) {
  btVector3 local = object.getWorldTransform().invXform(centre);
  const btCollisionShape* shape = e.primitive.get();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      btVector3 closest(btClamped(local.x(), -h.x(), h.x()), btClamped(local.y(), -h.y(), h.y()),
                        btClamped(local.z(), -h.z(), h.z()));
      return (local - closest).length2() <= radius * radius;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      btScalar r = static_cast<const btSphereShape*>(shape)->getRadius() + radius;
      return local.length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* capsule = static_cast<const btCapsuleShape*>(shape);
      int axis = capsule->getUpAxis();
      btVector3 onAxis(0, 0, 0);
      onAxis[axis] = btClamped(local[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
      btScalar r = capsule->getRadius() + radius;
      return (local - onAxis).length2() <= r * r;
    }
    default: return true;  // unknown shapes: their bounding box has to do
  }
}
// Everything a trigger touches, whatever its kind or sleep state.
struct TriggerHits : btCollisionWorld::ContactResultCallback {
  ColliderEntry* trigger;
  ContactTracker* tracker;
  TriggerHits(ColliderEntry* t, ContactTracker* k) : trigger(t), tracker(k) {}
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    const btCollisionObject* other =
        w0->getCollisionObject() == trigger->body.get() ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* e = EntryOf(other);
    // Two colliders that can never move report nothing to each other.
    if (!e || !e->inWorld || e == trigger || (e->motion == Motion::Static && trigger->motion == Motion::Static))
      return 0;
    tracker->AddTrigger(*trigger->collider, *e->collider);
    return 0;
  }
};

}  // namespace cb

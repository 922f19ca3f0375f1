#pragma once
// The broadphase proxies whose bounding boxes meet a sphere, walking Bullet's two trees (moving and
// resting bodies) directly. Bullet's own box test allocates its stack on every call and hands over
// every leaf of the sphere's bounding box; this walk keeps its stack on the call's own frame, prunes
// the branches that only meet the box's corners, and tests each leaf's exact box against the sphere
// before anything behind the proxy is read. Bullet headers: platform/physics only.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace cb {

// Squared distance from a point to a box (0 inside), without branches: the walk meets thousands of
// boxes, and which side of each the point lies on is anybody's guess.
inline btScalar DistanceSquared(const btVector3& point, const btVector3& low, const btVector3& high) {
  const btVector3 zero(0, 0, 0);
  btVector3 below = low - point, above = point - high;
  below.setMax(zero);
  above.setMax(zero);
  return (below + above).length2();
}

// Calls visit(proxy) for each proxy whose box meets the sphere, in tree order.
template <typename Visit>
void ForEachProxyMeetingSphere(const btDbvtBroadphase& broadphase, const btVector3& centre, btScalar radius,
                               Visit&& visit) {
  const btScalar reach = radius * radius;
  constexpr int kStack = 128;  // a tree of millions of leaves is not that deep; deeper branches go on the heap
  const btDbvtNode* stack[kStack];
  btAlignedObjectArray<const btDbvtNode*> overflow;
  for (const btDbvt& tree : broadphase.m_sets) {
    if (!tree.m_root) continue;
    int depth = 0;
    stack[depth++] = tree.m_root;
    while (depth > 0 || overflow.size() > 0) {
      const btDbvtNode* node;
      if (overflow.size() > 0) {
        node = overflow[overflow.size() - 1];
        overflow.pop_back();
      } else {
        node = stack[--depth];
      }
      if (DistanceSquared(centre, node->volume.Mins(), node->volume.Maxs()) > reach) continue;
      if (node->isinternal()) {
        for (const btDbvtNode* child : node->childs) {
          __builtin_prefetch(child);
          if (depth < kStack) stack[depth++] = child;
          else overflow.push_back(child);
        }
        continue;
      }
      const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
      // The leaf's box is widened for moving bodies; the proxy's own is the body's.
      if (DistanceSquared(centre, proxy->m_aabbMin, proxy->m_aabbMax) <= reach) visit(proxy);
    }
  }
}

}  // namespace cb

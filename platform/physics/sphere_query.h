#pragma once
// The broadphase proxies whose bounding boxes meet a sphere, walking Bullet's two trees (moving and
// resting bodies) directly. Bullet's own box test allocates its stack on every call and hands over
// every leaf of the sphere's bounding box; this walk keeps its stack on the call's own frame, prunes
// the branches that only meet the box's corners, and tests each leaf's exact box against the sphere
// before anything behind the proxy is read. Bullet headers: platform/physics only.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace cb {

// A sphere's reach, for testing thousands of boxes against it. On each axis at most one of the two
// gaps between the centre and a box is positive, so the larger of them (or 0 inside) is the
// distance along that axis. "a > b ? a : b" is exactly what the processor's max instruction does,
// so the three axes are tested at once where that instruction exists and one by one elsewhere, with
// the same result to the bit: the side of a box the centre lies on is anybody's guess, and a branch
// on it misses half the time. The centre must be a number (a gap that is not one counts as 0).
struct SphereReach {
  btScalar x, y, z, squaredRadius;
  SphereReach(const btVector3& centre, btScalar radius)
      : x(centre.x()), y(centre.y()), z(centre.z()), squaredRadius(radius * radius) {}

  static btScalar Larger(btScalar a, btScalar b) { return a > b ? a : b; }
  static btScalar Gap(btScalar low, btScalar high, btScalar at) { return Larger(Larger(low - at, at - high), 0); }
  btScalar DistanceSquared(const btVector3& low, const btVector3& high) const {
#if defined(__SSE__) && !defined(BT_USE_DOUBLE_PRECISION)
    const __m128 at = _mm_setr_ps(x, y, z, 0);
    const __m128 lo = _mm_loadu_ps(&low.x()), hi = _mm_loadu_ps(&high.x());  // a btVector3 holds four floats
    __m128 gap = _mm_max_ps(_mm_max_ps(_mm_sub_ps(lo, at), _mm_sub_ps(at, hi)), _mm_setzero_ps());
    gap = _mm_mul_ps(gap, gap);
    // (x * x + y * y) + z * z, as the plain sum adds them; the fourth lane is left out.
    return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(gap, _mm_shuffle_ps(gap, gap, 1)), _mm_shuffle_ps(gap, gap, 2)));
#else
    return PlainDistanceSquared(low, high);
#endif
  }
  // The same, axis by axis (where there is no four-wide max, and for the tests to hold the two to).
  btScalar PlainDistanceSquared(const btVector3& low, const btVector3& high) const {
    const btScalar dx = Gap(low.x(), high.x(), x), dy = Gap(low.y(), high.y(), y), dz = Gap(low.z(), high.z(), z);
    return dx * dx + dy * dy + dz * dz;
  }
  bool Meets(const btVector3& low, const btVector3& high) const { return DistanceSquared(low, high) <= squaredRadius; }
  bool Meets(const btDbvtVolume& box) const { return Meets(box.Mins(), box.Maxs()); }
};

// Squared distance from a point to a box (0 inside).
inline btScalar DistanceSquared(const btVector3& point, const btVector3& low, const btVector3& high) {
  return SphereReach(point, 0).DistanceSquared(low, high);
}

// Calls visit(proxy) for each proxy whose box meets the sphere, in tree order: each tree depth
// first, a node's second child and all below it before its first.
template <typename Visit>
void ForEachProxyMeetingSphere(const btDbvtBroadphase& broadphase, const btVector3& centre, btScalar radius,
                               Visit&& visit) {
  const SphereReach sphere(centre, radius);
  constexpr int kStack = 128;  // a tree of millions of leaves is not that deep; deeper branches go on the heap
  const btDbvtNode* stack[kStack];
  int depth = 0;
  btAlignedObjectArray<const btDbvtNode*> overflow;
  auto later = [&](const btDbvtNode* node) {
    if (depth < kStack) stack[depth++] = node;
    else overflow.push_back(node);
  };
  auto next = [&]() -> const btDbvtNode* {
    if (overflow.size() > 0) {
      const btDbvtNode* node = overflow[overflow.size() - 1];
      overflow.pop_back();
      return node;
    }
    return depth > 0 ? stack[--depth] : nullptr;
  };
  // A node is gone into only once its box is known to meet the sphere; its children (or, for a
  // leaf, its proxy) are asked for from memory as soon as that is known.
  auto ahead = [](const btDbvtNode* node) {
    __builtin_prefetch(node->childs[0]);
    __builtin_prefetch(node->childs[1]);
  };
  for (const btDbvt& tree : broadphase.m_sets) {
    const btDbvtNode* node = tree.m_root && sphere.Meets(tree.m_root->volume) ? tree.m_root : nullptr;
    while (node) {
      if (node->isleaf()) {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
        // The leaf's box is widened for moving bodies; the proxy's own is the body's.
        if (sphere.Meets(proxy->m_aabbMin, proxy->m_aabbMax)) visit(proxy);
        node = next();
        continue;
      }
      const btDbvtNode* first = node->childs[1];
      const btDbvtNode* second = node->childs[0];
      const bool meetsFirst = sphere.Meets(first->volume), meetsSecond = sphere.Meets(second->volume);
      if (meetsFirst) ahead(first);
      if (meetsSecond) {
        ahead(second);
        if (meetsFirst) later(second);
      }
      node = meetsFirst ? first : meetsSecond ? second : next();
    }
  }
}

}  // namespace cb

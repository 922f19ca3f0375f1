/*
 * Decides from two bodies' bounding boxes whether a broadphase pair needs testing, and frees what
 * the pair holds when it doesn't. The pair itself stays in the cache, so it can be tested again
 * later.
 */
#include "platform/physics/apart_pairs.h"

#include <algorithm>

namespace cb {

bool BoundsApart(const btCollisionObject& a, const btCollisionObject& b) {
  // Bullet's manifolds use the smaller of the two shapes' thresholds; the larger is the safe side.
  const btScalar breaking = std::max({gContactBreakingThreshold,
                                      a.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                                      b.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold)});
  btVector3 lowA, highA, lowB, highB;
  a.getCollisionShape()->getAabb(a.getWorldTransform(), lowA, highA);
  b.getCollisionShape()->getAabb(b.getWorldTransform(), lowB, highB);
  // With a threshold of 0.02 one box grows by 0.04 on each side, so a gap of 0.03 still counts as
  // close.
  const btVector3 widen(2 * breaking, 2 * breaking, 2 * breaking);
  return !TestAabbAgainstAabb2(lowA - widen, highA + widen, lowB, highB);
}

bool ReleaseIfApart(btBroadphasePair& pair, btOverlappingPairCache& pairs, btDispatcher& dispatcher) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // A missing body counts as not apart, and the pair keeps what it holds.
  if (!a || !b || !BoundsApart(*a, *b)) return false;
  if (pair.m_algorithm) pairs.cleanOverlappingPair(pair, &dispatcher);
  return true;
}

}  // namespace cb

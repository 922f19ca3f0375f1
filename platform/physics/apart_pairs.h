#pragma once
// Pairs of the broadphase whose bodies lie too far apart to touch. Bullet keeps a pair for as long
// as the bodies' padded broadphase boxes overlap and drops it only lazily, and every pair it tests
// holds a collision algorithm and a contact manifold of about a kilobyte, empty or not: in a
// crowded pile some 13,000 of 48,000 such manifolds belong to bodies whose own bounds are apart.
// Such a pair is not tested and holds nothing until its bodies come close again; the contacts of
// every step are the ones Bullet's own test would find. Bullet headers: platform/physics only.
#include <btBulletCollisionCommon.h>

namespace cb {

// Whether the two bodies' shapes are further apart than any contact Bullet would find or keep
// between them: their bounds, one widened by twice the distance at which Bullet lets a contact go
// (a kept contact may have slid that far sideways too), do not meet.
bool BoundsApart(const btCollisionObject& a, const btCollisionObject& b);

// For a pair about to be tested: when its bodies are apart, lets go of its algorithm (and with it
// the manifold) and returns true: there is nothing to test. Otherwise returns false.
bool ReleaseIfApart(btBroadphasePair& pair, btOverlappingPairCache& pairs, btDispatcher& dispatcher);

}  // namespace cb

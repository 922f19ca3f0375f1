#pragma once
// Bullet's collision dispatcher, looking only at the pairs that may have changed. Bullet walks every
// pair of the pair cache each step and skips those whose two bodies sleep; on a board whose piles
// have settled that walk is nearly all of them, tens of thousands a step. The world hands in a walk
// over the pairs of its awake bodies instead. Bullet headers: platform/physics only.
#include <btBulletCollisionCommon.h>

#include <functional>

namespace cb {

class AwakePairDispatcher : public btCollisionDispatcher {
 public:
  using PairVisit = std::function<void(btBroadphasePair&)>;
  // Calls its visit once for every pair that has an awake body in it.
  using PairWalk = std::function<void(const PairVisit&)>;

  using btCollisionDispatcher::btCollisionDispatcher;

  // Without a walk, every pair of the cache, as Bullet does.
  void SetPairWalk(PairWalk walk) { walk_ = std::move(walk); }

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

 private:
  PairWalk walk_;
};

}  // namespace cb

#include "platform/physics/awake_pair_dispatcher.h"

namespace cb {

void AwakePairDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                    btDispatcher* dispatcher) {
  if (!walk_) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    return;
  }
  // A pair of two sleepers would be skipped by the near callback anyway: its contacts stand.
  walk_([&](btBroadphasePair& pair) { (*getNearCallback())(pair, *this, info); });
}

}  // namespace cb

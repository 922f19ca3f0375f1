#include "platform/physics/partner_pair_cache.h"

#include <algorithm>

namespace cb {

btBroadphasePair* PartnerPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
  if (getNumOverlappingPairs() > before) {  // new, not found again
    partners_[proxy0].push_back(proxy1);
    partners_[proxy1].push_back(proxy0);
  }
  return pair;
}

void* PartnerPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
  const int before = getNumOverlappingPairs();
  void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
  if (getNumOverlappingPairs() < before) {
    Forget(proxy0, proxy1);
    Forget(proxy1, proxy0);
  }
  return info;
}

void PartnerPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  for (btBroadphaseProxy* partner : it->second)
    if (btBroadphasePair* pair = findPair(proxy, partner)) cleanOverlappingPair(*pair, dispatcher);
}

void PartnerPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  const std::vector<btBroadphaseProxy*> partners = std::move(it->second);
  partners_.erase(it);
  for (btBroadphaseProxy* partner : partners) {
    btHashedOverlappingPairCache::removeOverlappingPair(proxy, partner, dispatcher);
    Forget(partner, proxy);
  }
}

void PartnerPairCache::Forget(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  std::vector<btBroadphaseProxy*>& list = it->second;
  if (auto at = std::find(list.begin(), list.end(), partner); at != list.end()) {
    *at = list.back();
    list.pop_back();
  }
  if (list.empty()) partners_.erase(it);
}

}  // namespace cb

#pragma once
// Bullet's hashed pair cache, which also knows each proxy's partners. Bullet drops a body's pairs
// by walking every pair of the world (twice per removed body), so removing the pieces of a
// crowded board one by one cost the number of pieces times the number of pairs; with the
// partners at hand a removal costs only its own pairs. Bullet headers: platform/physics only.
#include <btBulletCollisionCommon.h>

#include <unordered_map>
#include <vector>

namespace cb {

class PartnerPairCache : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // The proxies this one is paired with; nullptr when none.
  const std::vector<btBroadphaseProxy*>* PartnersOf(const btBroadphaseProxy* proxy) const {
    auto it = partners_.find(proxy);
    return it == partners_.end() ? nullptr : &it->second;
  }

  // The pairs of these proxies (about to leave, in this order) make up so large a share of all
  // pairs that one walk over the pair array beats finding each of them in the hash table.
  bool WorthOneWalk(const std::vector<btBroadphaseProxy*>& leaving) const;
  // Drops every pair with one of these proxies in it in one walk over the pair array, which is then
  // closed up and hashed again; each pair's collision algorithm is freed on the way, in array
  // order. The proxies stay in the broadphase (their removal then finds no pairs left). The
  // partners that stay forget them as if each had been removed in turn.
  void RemovePairsOfAll(const std::vector<btBroadphaseProxy*>& leaving, btDispatcher* dispatcher);

 private:
  void Forget(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);
  void Rehash();
  std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

}  // namespace cb

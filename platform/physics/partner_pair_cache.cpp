#include "platform/physics/partner_pair_cache.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace cb {
namespace {

// One pair in this many or more belonging to the leaving proxies makes a walk over every pair
// cheaper: the walk reads the array in order, where each pair found through the hash table costs a
// few cache misses in a table that grows with the board.
constexpr size_t kWalkShare = 8;

// The leaving proxies, by their unique ids (one bit each over the span of their ids).
class ProxyMarks {
 public:
  explicit ProxyMarks(const std::vector<btBroadphaseProxy*>& proxies) {
    for (const btBroadphaseProxy* p : proxies) {
      low_ = std::min(low_, p->getUid());
      high_ = std::max(high_, p->getUid());
    }
    if (low_ > high_) return;
    bits_.assign(static_cast<size_t>(high_ - low_) / 64 + 1, 0);
    for (const btBroadphaseProxy* p : proxies) {
      const auto at = static_cast<size_t>(p->getUid() - low_);
      bits_[at / 64] |= uint64_t{1} << (at % 64);
    }
  }
  bool Has(const btBroadphaseProxy* p) const {
    const int uid = p->getUid();
    if (uid < low_ || uid > high_) return false;
    const auto at = static_cast<size_t>(uid - low_);
    return (bits_[at / 64] >> (at % 64)) & 1;
  }

 private:
  int low_ = INT_MAX, high_ = INT_MIN;
  std::vector<uint64_t> bits_;
};

// Bullet's hash of a pair's two unique ids (btHashedOverlappingPairCache::getHash, private there),
// which its look-ups use: the rebuilt table has to place each pair where Bullet will look for it.
unsigned int PairHash(unsigned int proxyId1, unsigned int proxyId2) {
  unsigned int key = proxyId1 | (proxyId2 << 16);
  key += ~(key << 15);
  key ^= (key >> 10);
  key += (key << 3);
  key ^= (key >> 6);
  key += ~(key << 11);
  key ^= (key >> 16);
  return key;
}

}  // namespace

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

bool PartnerPairCache::WorthOneWalk(const std::vector<btBroadphaseProxy*>& leaving) const {
  if (m_ghostPairCallback) return false;  // it hears each removal; the walk would skip it
  size_t theirs = 0;
  for (const btBroadphaseProxy* p : leaving)
    if (const std::vector<btBroadphaseProxy*>* partners = PartnersOf(p)) theirs += partners->size();
  return theirs > 0 && theirs * kWalkShare >= static_cast<size_t>(getNumOverlappingPairs());
}

void PartnerPairCache::RemovePairsOfAll(const std::vector<btBroadphaseProxy*>& leaving, btDispatcher* dispatcher) {
  const ProxyMarks marks(leaving);
  // The partners that stay forget each leaving proxy in the order the proxies would have gone.
  for (const btBroadphaseProxy* p : leaving) {
    auto it = partners_.find(p);
    if (it == partners_.end()) continue;
    const std::vector<btBroadphaseProxy*> partners = std::move(it->second);
    partners_.erase(it);
    for (btBroadphaseProxy* partner : partners)
      if (!marks.Has(partner)) Forget(partner, const_cast<btBroadphaseProxy*>(p));
  }
  btBroadphasePairArray& pairs = getOverlappingPairArray();
  int kept = 0;
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& pair = pairs[i];
    if (marks.Has(pair.m_pProxy0) || marks.Has(pair.m_pProxy1)) {
      cleanOverlappingPair(pair, dispatcher);
      continue;
    }
    if (kept != i) pairs[kept] = pair;
    ++kept;
  }
  if (kept == pairs.size()) return;
  pairs.resize(kept);
  Rehash();
}

void PartnerPairCache::Rehash() {
  const btBroadphasePairArray& pairs = getOverlappingPairArray();
  const int capacity = pairs.capacity();  // Bullet sizes both tables to it (a power of two)
  for (int i = 0; i < m_hashTable.size(); ++i) m_hashTable[i] = BT_NULL_PAIR;
  for (int i = 0; i < m_next.size(); ++i) m_next[i] = BT_NULL_PAIR;
  for (int i = 0; i < pairs.size(); ++i) {
    // A pair holds its proxies in the order of their ids, as Bullet hashes them.
    const unsigned int uid0 = static_cast<unsigned int>(pairs[i].m_pProxy0->getUid());
    const unsigned int uid1 = static_cast<unsigned int>(pairs[i].m_pProxy1->getUid());
    const int hash = static_cast<int>(PairHash(uid0, uid1) & static_cast<unsigned int>(capacity - 1));
    m_next[i] = m_hashTable[hash];
    m_hashTable[hash] = i;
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

// Dropping the pairs of many proxies in one walk leaves the cache as removing them one by one does:
// the same pairs, each found where Bullet looks for it, and the same partner lists in the same order.
#include "platform/physics/partner_pair_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cb {
namespace {

constexpr int kProxies = 240;

// Proxies with ids spread out (as a broadphase that made and dropped many leaves hands them out).
std::vector<std::unique_ptr<btBroadphaseProxy>> MakeProxies() {
  std::vector<std::unique_ptr<btBroadphaseProxy>> proxies;
  for (int i = 0; i < kProxies; ++i) {
    auto p = std::make_unique<btBroadphaseProxy>(btVector3(0, 0, 0), btVector3(1, 1, 1), nullptr, 1, -1);
    p->m_uniqueId = 1000 + 3 * i;
    proxies.push_back(std::move(p));
  }
  return proxies;
}

// A crowded board's worth of neighbours: each proxy paired with some of the next thirty.
void AddPairs(PartnerPairCache& cache, const std::vector<std::unique_ptr<btBroadphaseProxy>>& proxies) {
  for (int i = 0; i < kProxies; ++i)
    for (int j = i + 1; j < std::min(kProxies, i + 30); ++j)
      if ((i * 7 + j * 13) % 4 == 0) cache.addOverlappingPair(proxies[i].get(), proxies[j].get());
}

std::set<std::pair<int, int>> PairIds(PartnerPairCache& cache) {
  std::set<std::pair<int, int>> ids;
  const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) ids.insert({pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid()});
  return ids;
}

struct LeavingCase {
  std::string name;
  std::function<bool(int)> leaves;
};

class OneWalk : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(OneWalk, LeavesTheCacheAsRemovingEachInTurnDoes) {
  const auto proxies = MakeProxies();
  PartnerPairCache walked, oneByOne;
  AddPairs(walked, proxies);
  AddPairs(oneByOne, proxies);
  const int before = walked.getNumOverlappingPairs();
  ASSERT_GT(before, 1000);
  std::vector<btBroadphaseProxy*> leaving;
  for (int i = 0; i < kProxies; ++i)
    if (GetParam().leaves(i)) leaving.push_back(proxies[i].get());

  walked.RemovePairsOfAll(leaving, nullptr);
  for (btBroadphaseProxy* p : leaving) oneByOne.removeOverlappingPairsContainingProxy(p, nullptr);

  EXPECT_EQ(walked.getNumOverlappingPairs(), oneByOne.getNumOverlappingPairs());
  EXPECT_EQ(PairIds(walked), PairIds(oneByOne));
  for (const auto& p : proxies) {
    const std::vector<btBroadphaseProxy*>* got = walked.PartnersOf(p.get());
    const std::vector<btBroadphaseProxy*>* want = oneByOne.PartnersOf(p.get());
    ASSERT_EQ(got != nullptr, want != nullptr) << "proxy " << p->getUid();
    if (got) {
      EXPECT_EQ(*got, *want) << "proxy " << p->getUid() << ": the same partners in the same order";
    }
  }
  // Every pair left is found through the hash; none of the dropped ones is.
  for (int i = 0; i < kProxies; ++i)
    for (int j = i + 1; j < std::min(kProxies, i + 30); ++j) {
      const bool paired = (i * 7 + j * 13) % 4 == 0;
      const bool dropped = GetParam().leaves(i) || GetParam().leaves(j);
      btBroadphasePair* found = walked.findPair(proxies[i].get(), proxies[j].get());
      EXPECT_EQ(found != nullptr, paired && !dropped) << i << "-" << j;
      if (found) {
        EXPECT_EQ(found->m_pProxy0, proxies[i].get()) << "the lower id first, as Bullet keeps it";
        EXPECT_EQ(found->m_pProxy1, proxies[j].get());
      }
    }
  // Adding them all again finds those left (no duplicate) and grows the tables on the way.
  AddPairs(walked, proxies);
  AddPairs(oneByOne, proxies);
  EXPECT_EQ(walked.getNumOverlappingPairs(), before);
  EXPECT_EQ(PairIds(walked), PairIds(oneByOne));
  for (const auto& p : proxies) {
    const std::vector<btBroadphaseProxy*>* partners = walked.PartnersOf(p.get());
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(std::set<btBroadphaseProxy*>(partners->begin(), partners->end()).size(), partners->size())
        << "no partner twice";
  }
  // And the proxy-by-proxy removal still works on the walked cache.
  walked.removeOverlappingPairsContainingProxy(proxies[5].get(), nullptr);
  oneByOne.removeOverlappingPairsContainingProxy(proxies[5].get(), nullptr);
  EXPECT_EQ(PairIds(walked), PairIds(oneByOne));
}

INSTANTIATE_TEST_SUITE_P(
    PartnerPairCache, OneWalk,
    ::testing::Values(LeavingCase{"None", [](int) { return false; }},
                      LeavingCase{"One", [](int i) { return i == 17; }},
                      LeavingCase{"EveryThird", [](int i) { return i % 3 == 0; }},
                      LeavingCase{"TheFirstHalf", [](int i) { return i < kProxies / 2; }},
                      LeavingCase{"AllButTheLast", [](int i) { return i < kProxies - 1; }},
                      LeavingCase{"All", [](int) { return true; }}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

TEST(PartnerPairCacheWalk, IsWorthItOnlyForALargeShareOfThePairs) {
  const auto proxies = MakeProxies();
  PartnerPairCache cache;
  AddPairs(cache, proxies);
  EXPECT_FALSE(cache.WorthOneWalk({proxies[3].get()})) << "a lone removal finds its own pairs";
  std::vector<btBroadphaseProxy*> half;
  for (int i = 0; i < kProxies / 2; ++i) half.push_back(proxies[i].get());
  EXPECT_TRUE(cache.WorthOneWalk(half));
  EXPECT_FALSE(cache.WorthOneWalk({})) << "nothing to drop";
}

}  // namespace
}  // namespace cb

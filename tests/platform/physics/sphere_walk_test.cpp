// The sphere query's own walk of the broadphase trees against Bullet's box query: the same proxies,
// in the same order (which of several pieces of one kind a drop takes follows that order), on
// random boards with resting bodies in the fixed tree and moved ones in the moving tree, where
// moved leaves are wider than their bodies.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/physics/sphere_query.h"

namespace cb {
namespace {

// Squared distance from a point to a box the plain way: the gaps below and above, summed per axis.
btScalar PlainDistanceSquared(const btVector3& p, const btVector3& low, const btVector3& high) {
  btScalar sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar below = low[axis] - p[axis] > 0 ? low[axis] - p[axis] : 0;
    const btScalar above = p[axis] - high[axis] > 0 ? p[axis] - high[axis] : 0;
    sum += (below + above) * (below + above);
  }
  return sum;
}

// Bullet's own walk of the sphere's bounding box, leaf by leaf, kept where both the leaf's box and
// the proxy's own box meet the sphere.
struct BoxQuery : btDbvt::ICollide {
  btVector3 centre;
  btScalar radius;
  std::vector<const btBroadphaseProxy*> found;
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    if (PlainDistanceSquared(centre, leaf->volume.Mins(), leaf->volume.Maxs()) <= radius * radius &&
        PlainDistanceSquared(centre, proxy->m_aabbMin, proxy->m_aabbMax) <= radius * radius)
      found.push_back(proxy);
  }
};

std::vector<const btBroadphaseProxy*> ByBullet(const btDbvtBroadphase& broadphase, const btVector3& centre,
                                               btScalar radius) {
  BoxQuery query;
  query.centre = centre;
  query.radius = radius;
  const btVector3 reach(radius, radius, radius);
  const btDbvtVolume box = btDbvtVolume::FromMM(centre - reach, centre + reach);
  for (const btDbvt& tree : broadphase.m_sets) tree.collideTV(tree.m_root, box, query);
  return query.found;
}

std::vector<const btBroadphaseProxy*> ByWalk(const btDbvtBroadphase& broadphase, const btVector3& centre,
                                             btScalar radius) {
  std::vector<const btBroadphaseProxy*> found;
  ForEachProxyMeetingSphere(broadphase, centre, radius, [&](const btBroadphaseProxy* proxy) { found.push_back(proxy); });
  return found;
}

struct Board {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  std::vector<btBroadphaseProxy*> proxies;

  void Add(const btVector3& low, const btVector3& high) {
    proxies.push_back(broadphase.createProxy(low, high, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
  }
  void Move(btBroadphaseProxy* proxy, const btVector3& by) {
    broadphase.setAabb(proxy, proxy->m_aabbMin + by, proxy->m_aabbMax + by, &dispatcher);
  }
  ~Board() {
    for (btBroadphaseProxy* proxy : proxies) broadphase.destroyProxy(proxy, &dispatcher);
  }
};

TEST(SphereWalk, FindsWhatBulletsBoxQueryFindsInTheSameOrder) {
  struct Case {
    const char* what;
    int pieces;
    int moved;       // moved after the trees settled: their leaves are widened, in the moving tree
    float spread;    // the board's half width
    float radius;
  };
  const Case cases[] = {
      {"empty board", 0, 0, 10, 2},
      {"one piece", 1, 0, 1, 2},
      {"a small board, all resting", 100, 0, 12, 2},
      {"a small board, a few just moved", 100, 5, 12, 2},
      {"a crowded board, many moved", 1000, 300, 12, 2},
      {"a pile, reach wider than the board", 600, 40, 3, 8},
      {"a point of a sphere", 300, 10, 12, 0},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    Board board;
    std::uniform_real_distribution<float> along(-c.spread, c.spread), size(0.1f, 1.2f), height(0.f, 4.f);
    for (int i = 0; i < c.pieces; ++i) {
      const btVector3 low(along(random), height(random), along(random));
      board.Add(low, low + btVector3(size(random), size(random), size(random)));
    }
    // Resting proxies move over to the fixed tree as the broadphase works through its stages.
    for (int i = 0; i < 4; ++i) board.broadphase.calculateOverlappingPairs(&board.dispatcher);
    std::uniform_real_distribution<float> nudge(-0.6f, 0.6f);
    for (int i = 0; i < c.moved; ++i)
      board.Move(board.proxies[static_cast<size_t>(i) * 7 % board.proxies.size()],
                 btVector3(nudge(random), nudge(random), nudge(random)));
    if (c.pieces > 0 && c.moved == 0) {
      EXPECT_NE(board.broadphase.m_sets[1].m_root, nullptr) << c.what << ": resting proxies are in the fixed tree";
    }
    size_t found = 0;
    for (int query = 0; query < 200; ++query) {
      const btVector3 centre(along(random), height(random), along(random));
      const auto expected = ByBullet(board.broadphase, centre, c.radius);
      ASSERT_EQ(ByWalk(board.broadphase, centre, c.radius), expected) << c.what << ", query " << query;
      found += expected.size();
    }
    if (c.pieces >= 100 && c.radius > 0) {
      EXPECT_GT(found, 200u) << c.what << ": the queries find pieces";
    }
  }
}

TEST(SphereWalk, BoxDistanceIsThePlainSumToTheBit) {
  // Centres inside, on the faces, on the edges and corners, and off every side of boxes large and
  // tiny: the walk's test must give exactly the plain sum, or a piece on the rim could be found by
  // one and missed by the other.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> at(-3.f, 3.f), size(0.f, 2.f);
  for (int i = 0; i < 20000; ++i) {
    const btVector3 low(at(random), at(random), at(random));
    const btVector3 high = low + btVector3(size(random), size(random), size(random));
    btVector3 centre(at(random), at(random), at(random));
    if (i % 4 == 1) centre.setX(low.x());
    if (i % 4 == 2) centre = high;
    const btScalar plain = PlainDistanceSquared(centre, low, high);
    ASSERT_EQ(SphereReach(centre, 1).DistanceSquared(low, high), plain) << i;
    ASSERT_EQ(SphereReach(centre, 1).PlainDistanceSquared(low, high), plain) << i << ", axis by axis";
    ASSERT_EQ(SphereReach(centre, 1).Meets(low, high), plain <= 1) << i;
  }
}

}  // namespace
}  // namespace cb

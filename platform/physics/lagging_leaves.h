#pragma once
// Bodies game code put somewhere whose broadphase box has not followed yet. Moving a leaf of
// Bullet's tree also finds the body's new pairs there and then, which was most of what a drop's
// queries cost right after the dropped piece moved; the sphere query and rays look at these bodies
// one by one instead (their pose is current, only the tree lags), and the next step moves their
// leaves as usual. Bullet headers: platform/physics only.
#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace cb {

struct ColliderEntry;

class LaggingLeaves {
 public:
  // Past this many, a move updates its leaf at once: every ray and sphere query tests the lagging ones.
  static constexpr size_t kMaxLagging = 32;

  bool HasRoom() const { return lagging_.size() < kMaxLagging; }
  // The body's pose is current; its leaf is not. Only for a body in the world.
  void Add(ColliderEntry& e);
  // Moves every lagging leaf (and finds its pairs): before the step reads the tree.
  void Catch(btCollisionWorld& world);
  // Each lagging body still in the world, for a query to test by itself.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Ref<Collider>& ref : lagging_)
      if (ColliderEntry* e = Lagging(ref)) visit(*e);
  }

 private:
  static ColliderEntry* Lagging(const Ref<Collider>& ref);
  std::vector<Ref<Collider>> lagging_;
};

}  // namespace cb

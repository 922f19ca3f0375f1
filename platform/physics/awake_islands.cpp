/*
 * Groups bodies that touch, directly or through others, into islands, lets each island sleep or
 * wake whole, and solves the contacts of the awake ones. Build numbers the moving bodies, joins
 * them through their manifolds in a union-find over parent_, settles their activation states and
 * sorts bodies and manifolds by island. Solve walks those sorted arrays, so it must follow a Build
 * whose bodies and manifolds still exist.
 */
#include "platform/physics/awake_islands.h"

#include <numeric>

namespace cb {

// Finds the node that stands for a whole set; such a root is its own parent. If 3 points to 2, 2
// to 1 and 1 to 0, looking up 3 links it to 1, goes on from there and returns 0, so the next
// lookup is shorter.
int AwakeIslands::Root(int node) {
  while (parent_[static_cast<size_t>(node)] != node) {
    int& up = parent_[static_cast<size_t>(node)];
    up = parent_[static_cast<size_t>(up)];  // halves the path on the way
    node = up;
  }
  return node;
}

int AwakeIslands::NodeOf(const btCollisionObject* body) const {
  if (!body || body->isStaticOrKinematicObject()) return -1;
  const int tag = body->getIslandTag();
  // A tag is only ours when it names this body: a body that left the moving list keeps no island.
  return tag >= 0 && static_cast<size_t>(tag) < nodes_.size() && nodes_[static_cast<size_t>(tag)] == body ? tag : -1;
}

void AwakeIslands::Build(const btAlignedObjectArray<btRigidBody*>& moving,
                         const std::vector<btPersistentManifold*>& manifolds, btDispatcher& dispatcher) {
  nodes_.clear();
  for (int i = 0; i < moving.size(); ++i) {
    btRigidBody* body = moving[i];
    if (body->isStaticOrKinematicObject()) {
      // Static and kinematic bodies get no node, so two piles resting on the same floor stay
      // separate islands.
      body->setIslandTag(-1);
      continue;
    }
    body->setIslandTag(static_cast<int>(nodes_.size()));
    body->setCompanionId(-1);
    nodes_.push_back(body);
  }
  const int count = static_cast<int>(nodes_.size());
  parent_.resize(nodes_.size());
  std::iota(parent_.begin(), parent_.end(), 0);
  for (const btPersistentManifold* m : manifolds) {
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (!a->mergesSimulationIslands() || !b->mergesSimulationIslands()) continue;
    const int na = NodeOf(a), nb = NodeOf(b);
    if (na < 0 || nb < 0) continue;
    const int ra = Root(na), rb = Root(nb);
    // The smaller index becomes the root, so a root is the first body of its island.
    if (ra != rb) parent_[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
  }

  // Islands numbered in the order of their first body; each sleeps or wakes whole.
  islandOf_.assign(nodes_.size(), -1);
  int islands = 0;
  for (int i = 0; i < count; ++i) {
    const int root = Root(i);
    // If bodies 0 and 2 touch and 1 is alone, the roots 0, 1, 0 give the islands 0, 1, 0.
    if (islandOf_[static_cast<size_t>(root)] < 0) islandOf_[static_cast<size_t>(root)] = islands++;
    islandOf_[static_cast<size_t>(i)] = islandOf_[static_cast<size_t>(root)];
  }
  awake_.assign(static_cast<size_t>(islands), 0);
  for (int i = 0; i < count; ++i) {
    const int state = nodes_[static_cast<size_t>(i)]->getActivationState();
    // One active body keeps its whole island awake; a body that merely wants deactivation does
    // not.
    if (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION) awake_[static_cast<size_t>(islandOf_[static_cast<size_t>(i)])] = 1;
  }
  for (int i = 0; i < count; ++i) {
    btCollisionObject* body = nodes_[static_cast<size_t>(i)];
    if (!awake_[static_cast<size_t>(islandOf_[static_cast<size_t>(i)])]) {
      body->setActivationState(ISLAND_SLEEPING);
    } else if (body->getActivationState() == ISLAND_SLEEPING) {
      // Bullet treats this state as active, so the body is simulated again, and the zeroed timer
      // starts its rest period afresh.
      body->setActivationState(WANTS_DEACTIVATION);
      body->setDeactivationTime(0.f);
    }
  }

  // The manifolds with something awake in them, each with its island.
  touching_.clear();
  touchingIsland_.clear();
  for (btPersistentManifold* m : manifolds) {
    btCollisionObject* a = const_cast<btCollisionObject*>(m->getBody0());
    btCollisionObject* b = const_cast<btCollisionObject*>(m->getBody1());
    if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
    // Kinematic bodies join no island but wake what they touch.
    if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) b->activate();
    if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) a->activate();
    if (!dispatcher.needsResponse(a, b)) continue;
    // A contact with a floor takes the island of the moving side.
    int node = NodeOf(a);
    if (node < 0) node = NodeOf(b);
    if (node < 0) continue;  // nothing in it moves: Bullet solves it in no island either
    touching_.push_back(m);
    touchingIsland_.push_back(islandOf_[static_cast<size_t>(node)]);
  }

  // Bodies and manifolds grouped by island, each group in its own order.
  const auto group = [islands](const std::vector<int>& islandOfItem, std::vector<int>& start) {
    // Sizes are counted one entry late, so the running sum gives where each group starts and, in
    // the next entry, where it ends. Items of islands 0, 1, 0 count as 0, 2, 1 and sum to 0, 2, 3:
    // island 0 gets places 0 and 1, island 1 gets place 2.
    start.assign(static_cast<size_t>(islands) + 1, 0);
    for (int k : islandOfItem) ++start[static_cast<size_t>(k) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
  };
  group(islandOf_, bodyStart_);
  bodies_.resize(nodes_.size());
  // A working copy of the starts, without the final end: each item placed moves its group's next
  // free place on by one.
  fill_.assign(bodyStart_.begin(), bodyStart_.end() - 1);
  for (size_t i = 0; i < nodes_.size(); ++i) bodies_[static_cast<size_t>(fill_[static_cast<size_t>(islandOf_[i])]++)] = nodes_[i];
  group(touchingIsland_, manifoldStart_);
  byIsland_.resize(touching_.size());
  fill_.assign(manifoldStart_.begin(), manifoldStart_.end() - 1);
  for (size_t i = 0; i < touching_.size(); ++i)
    byIsland_[static_cast<size_t>(fill_[static_cast<size_t>(touchingIsland_[i])]++)] = touching_[i];
  // From here touching_ is sorted, while touchingIsland_ keeps the old order and no longer matches
  // it entry by entry.
  touching_.swap(byIsland_);
}

void AwakeIslands::Solve(btConstraintSolver& solver, btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                         btDispatcher& dispatcher) {
  batchBodies_.clear();
  batchManifolds_.clear();
  const auto solve = [&](btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount) {
    solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, nullptr, 0, info, debugDrawer, &dispatcher);
  };
  const auto flush = [&] {
    if (batchBodies_.empty() && batchManifolds_.empty()) return;
    solve(batchBodies_.data(), static_cast<int>(batchBodies_.size()), batchManifolds_.data(),
          static_cast<int>(batchManifolds_.size()));
    batchBodies_.clear();
    batchManifolds_.clear();
  };
  // There is one start more than there are islands, and none at all before the first Build.
  const size_t islands = bodyStart_.empty() ? 0 : bodyStart_.size() - 1;
  for (size_t k = 0; k < islands; ++k) {
    btCollisionObject** bodies = bodies_.data() + bodyStart_[k];
    const int bodyCount = bodyStart_[k + 1] - bodyStart_[k];
    bool asleep = true;
    // One active body is enough to have the island solved, including a body that a kinematic one
    // woke in Build after the islands were settled.
    for (int i = 0; i < bodyCount && asleep; ++i) asleep = !bodies[i]->isActive();
    if (asleep) continue;
    btPersistentManifold** manifolds = touching_.data() + manifoldStart_[k];
    const int manifoldCount = manifoldStart_[k + 1] - manifoldStart_[k];
    if (info.m_minimumSolverBatchSize <= 1) {
      solve(bodies, bodyCount, manifolds, manifoldCount);
      continue;
    }
    // Small islands share one solver call until more manifolds than the minimum are waiting. With
    // a minimum of 128, islands of 100 and 20 wait together, and a third of 10 makes 130 and sets
    // off the call.
    batchBodies_.insert(batchBodies_.end(), bodies, bodies + bodyCount);
    batchManifolds_.insert(batchManifolds_.end(), manifolds, manifolds + manifoldCount);
    if (static_cast<int>(batchManifolds_.size()) > info.m_minimumSolverBatchSize) flush();
  }
  // Solves the islands still waiting below the limit.
  flush();
}

}  // namespace cb

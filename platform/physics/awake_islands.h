#pragma once
// Bullet's simulation islands, made of the moving bodies only. Bullet's own island manager numbers
// every body of the world and walks every pair and every manifold each step, asleep or not: on a
// board whose piles have settled that is tens of thousands a step for a few hundred moving bodies.
// Here the islands are the world's moving dynamic bodies (its list of non-static bodies, which
// settled ones leave) joined by the step's manifolds (those of the pairs with a moving body in them),
// under Bullet's rules: an island goes to sleep as a whole once none of its bodies is active, and
// wakes as a whole when one of them is; a moving kinematic body wakes what it touches; the islands
// with something awake in them are solved in batches of at least the solver's batch size.
// Bullet headers: platform/physics only.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace cb {

class AwakeIslands {
 public:
  // Unites the moving bodies that touch, then puts each island to sleep or keeps it awake whole.
  // `manifolds` must hold every manifold of every pair that has a moving body in it.
  void Build(const btAlignedObjectArray<btRigidBody*>& moving, const std::vector<btPersistentManifold*>& manifolds,
             btDispatcher& dispatcher);
  // Solves the islands that Build found awake (Build first, in the same step).
  void Solve(btConstraintSolver& solver, btContactSolverInfo& info, btIDebugDraw* debugDrawer, btDispatcher& dispatcher);

 private:
  int Root(int node);
  // The island a manifold belongs to: its first body's, unless only the second moves.
  int NodeOf(const btCollisionObject* body) const;

  std::vector<btCollisionObject*> nodes_;  // the moving dynamic bodies, each at its island tag
  std::vector<int> parent_;
  std::vector<int> islandOf_;   // by node: the island's number, in order of its first body
  std::vector<int> bodyStart_, manifoldStart_;  // by island: where its bodies and manifolds begin
  std::vector<btCollisionObject*> bodies_;        // by island, in node order
  std::vector<btPersistentManifold*> touching_;   // the manifolds to solve, by island, in step order
  // Scratch of every step, kept so that a step allocates nothing once the pile has been seen.
  std::vector<int> touchingIsland_;
  std::vector<char> awake_;                       // by island
  std::vector<int> fill_;                         // by island: the next free place in its group
  std::vector<btPersistentManifold*> byIsland_;   // the touching manifolds regrouped, swapped in
  std::vector<btCollisionObject*> batchBodies_;
  std::vector<btPersistentManifold*> batchManifolds_;
};

}  // namespace cb

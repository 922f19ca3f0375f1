#pragma once
// Bullet's dynamics world, with removal in constant time and a step that costs only what moves.
// Bullet finds a body to remove by searching its list of moving bodies from the start, so clearing
// a board of thousands cost the square of their number; here each body keeps its place in that
// list (in its second user index). A body put to rest (Rest) leaves the list until it comes back
// (Unrest): Bullet's per-body passes of a step (motion, gravity, integration, sleeping, kinematic
// velocities, bounds) walk the list, so a settled pile costs them nothing. Given the step's
// manifolds (SetStepManifolds), the islands are built of the listed bodies only (awake_islands.h).
// Bullet headers: platform/physics only.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/awake_islands.h"

namespace cb {

class IndexedDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;

  // Takes a body in the world off the list of moving bodies: it must lie still (kinematic or
  // static, asleep) until Unrest puts it back.
  void Rest(btRigidBody* body);
  void Unrest(btRigidBody* body);
  bool IsListed(const btRigidBody* body) const;

  // Every manifold of every pair with a listed body in it, filled by the step's narrow phase before
  // the islands are built. Without it (nullptr), Bullet's own island manager runs.
  void SetStepManifolds(const std::vector<btPersistentManifold*>* manifolds) { stepManifolds_ = manifolds; }

  void updateAabbs() override;

 protected:
  void saveKinematicState(btScalar timeStep) override;
  void calculateSimulationIslands() override;
  void solveConstraints(btContactSolverInfo& solverInfo) override;

 private:
  void NotePlace(btRigidBody* body, int before);
  bool OwnIslands() const;

  const std::vector<btPersistentManifold*>* stepManifolds_ = nullptr;
  AwakeIslands islands_;
};

}  // namespace cb

#pragma once
// Bullet's sequential impulse solver, with its contact rows sized to the contacts at hand. Bullet
// grows each row pool by doubling it as rows are added: a crowded board of some 68,000 contact
// points held two pools of 131,072 rows (21 MB each), and for a moment the old half-size block
// beside the new one. Here, before the contacts are converted, each pool is made big enough for
// every point of the step's manifolds, plus an eighth so that a slowly growing pile does not
// reallocate every step. The rows and the order they are solved in are Bullet's own: only where
// they live changes. Bullet headers: platform/physics only.
#include <btBulletDynamicsCommon.h>

namespace cb {

class FittedPoolSolver : public btSequentialImpulseConstraintSolver {
 public:
  // Rows the contact and friction pools hold room for.
  int ContactRowCapacity() const { return m_tmpSolverContactConstraintPool.capacity(); }
  int FrictionRowCapacity() const { return m_tmpSolverContactFrictionConstraintPool.capacity(); }

 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
};

}  // namespace cb

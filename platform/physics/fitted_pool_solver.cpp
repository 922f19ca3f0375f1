#include "platform/physics/fitted_pool_solver.h"

namespace cb {
namespace {

// Room for `rows` more rows; an empty pool lets go of its old block before taking the new one.
void MakeRoom(btConstraintArray& pool, int rows) {
  const int wanted = pool.size() + rows;
  if (wanted <= pool.capacity()) return;
  if (pool.size() == 0) pool.clear();
  pool.reserve(wanted + wanted / 8);
}

}  // namespace

void FittedPoolSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
  // Every point of a manifold becomes at most one contact row and one row per friction direction
  // (rolling friction, which the board does not use, has a pool of its own).
  int points = 0;
  for (int i = 0; i < count; ++i) points += manifolds[i]->getNumContacts();
  const int frictionRows = (info.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS) ? 2 : 1;
  MakeRoom(m_tmpSolverContactConstraintPool, points);
  MakeRoom(m_tmpSolverContactFrictionConstraintPool, points * frictionRows);
  btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
}

}  // namespace cb

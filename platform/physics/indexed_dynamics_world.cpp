#include "platform/physics/indexed_dynamics_world.h"

namespace cb {
namespace {
constexpr int kNotListed = -1;
}  // namespace

void IndexedDynamicsWorld::NotePlace(btRigidBody* body, int before) {
  // Bullet lists the body only when it is not static; a kinematic body without mass counts as
  // static to Bullet, yet moves: it is listed too (Bullet's passes over the list skip it as they
  // would a kinematic body of some mass).
  if (m_nonStaticRigidBodies.size() == before && body->isKinematicObject()) m_nonStaticRigidBodies.push_back(body);
  body->setUserIndex2(m_nonStaticRigidBodies.size() > before ? before : kNotListed);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body);
  NotePlace(body, before);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  NotePlace(body, before);
}

bool IndexedDynamicsWorld::IsListed(const btRigidBody* body) const {
  const int at = body->getUserIndex2();
  return at >= 0 && at < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[at] == body;
}

void IndexedDynamicsWorld::Rest(btRigidBody* body) {
  if (!IsListed(body)) return;
  const int at = body->getUserIndex2();
  btRigidBody* last = m_nonStaticRigidBodies[m_nonStaticRigidBodies.size() - 1];
  m_nonStaticRigidBodies[at] = last;
  last->setUserIndex2(at);
  m_nonStaticRigidBodies.pop_back();
  body->setUserIndex2(kNotListed);
  body->setIslandTag(-1);
}

void IndexedDynamicsWorld::Unrest(btRigidBody* body) {
  if (IsListed(body) || (body->isStaticObject() && !body->isKinematicObject()) || !body->getBroadphaseHandle()) return;
  body->setUserIndex2(m_nonStaticRigidBodies.size());
  m_nonStaticRigidBodies.push_back(body);
}

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* body) {
  Rest(body);
  btCollisionWorld::removeCollisionObject(body);
}

// Only active bodies get new bounds (the world never forces all), and only listed bodies can be
// active: static ones and those at rest sleep.
void IndexedDynamicsWorld::updateAabbs() {
  if (m_forceUpdateAllAabbs) {
    btDiscreteDynamicsWorld::updateAabbs();
    return;
  }
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
}

// Bullet walks every object of the world for its kinematic bodies; they are all listed (NotePlace).
void IndexedDynamicsWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

// Joints and predictive contacts would need Bullet's islands; the game uses neither.
bool IndexedDynamicsWorld::OwnIslands() const {
  return stepManifolds_ && m_constraints.size() == 0 && m_predictiveManifolds.size() == 0;
}

void IndexedDynamicsWorld::calculateSimulationIslands() {
  if (!OwnIslands()) {
    btDiscreteDynamicsWorld::calculateSimulationIslands();
    return;
  }
  islands_.Build(m_nonStaticRigidBodies, *stepManifolds_, *getDispatcher());
}

void IndexedDynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  if (!OwnIslands()) {
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    return;
  }
  m_constraintSolver->prepareSolve(m_nonStaticRigidBodies.size(), static_cast<int>(stepManifolds_->size()));
  islands_.Solve(*m_constraintSolver, solverInfo, m_debugDrawer, *getDispatcher());
  m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace cb

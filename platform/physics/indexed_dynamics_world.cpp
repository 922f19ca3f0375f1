#include "platform/physics/indexed_dynamics_world.h"

namespace cb {
namespace {
constexpr int kNotListed = -1;
}  // namespace

void IndexedDynamicsWorld::NotePlace(btRigidBody* body, int before) {
  // Bullet lists the body only when it is not static.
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

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* body) {
  const int at = body->getUserIndex2();
  if (at >= 0 && at < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[at] == body) {
    btRigidBody* last = m_nonStaticRigidBodies[m_nonStaticRigidBodies.size() - 1];
    m_nonStaticRigidBodies[at] = last;
    last->setUserIndex2(at);
    m_nonStaticRigidBodies.pop_back();
    body->setUserIndex2(kNotListed);
  }
  btCollisionWorld::removeCollisionObject(body);
}

}  // namespace cb

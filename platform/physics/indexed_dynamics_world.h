#pragma once
// Bullet's dynamics world, with removal in constant time. Bullet finds a body to remove by
// searching its list of moving bodies from the start, so clearing a board of thousands cost the
// square of their number; here each body keeps its place in that list (in its second user index).
// Bullet headers: platform/physics only.
#include <btBulletDynamicsCommon.h>

namespace cb {

class IndexedDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;

 private:
  void NotePlace(btRigidBody* body, int before);
};

}  // namespace cb

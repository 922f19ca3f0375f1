// The solver with fitted contact pools moves a pile exactly as Bullet's own solver does, and holds
// room for the contacts it meets rather than the next power of two above them.
#include "platform/physics/fitted_pool_solver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace cb {
namespace {

// A Bullet world of its own: a floor and a crowd of boxes dropped into each other, with the solver given.
struct Pile {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  btBoxShape floorShape{btVector3(20, 0.5f, 20)};
  btBoxShape boxShape{btVector3(0.4f, 0.4f, 0.4f)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  int mostPoints = 0;  // the most contact points of a step

  Pile(std::unique_ptr<btSequentialImpulseConstraintSolver> s, int layers) : solver(std::move(s)) {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(), &config);
    world->getSolverInfo().m_splitImpulse = 1;
    Add(floorShape, 0.f, btVector3(0, -0.5f, 0));
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.f, inertia);
    for (int y = 0; y < layers; ++y)
      for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 8; ++z)  // 0.7 apart: each box overlaps its neighbours
          Add(boxShape, 1.f, btVector3(0.7f * x + 0.05f * y, 0.4f + 0.7f * y, 0.7f * z));
  }
  ~Pile() {
    for (auto& b : bodies) world->removeRigidBody(b.get());
  }
  void Add(btCollisionShape& shape, float mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * bodies.size()), at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world->addRigidBody(bodies.back().get());
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      world->stepSimulation(1.f / 60.f, 0);
      int points = 0;
      for (int m = 0; m < dispatcher.getNumManifolds(); ++m) points += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
      mostPoints = std::max(mostPoints, points);
    }
  }
};

TEST(FittedPoolSolver, MovesAPileExactlyAsBulletsOwnSolver) {
  Pile bullets(std::make_unique<btSequentialImpulseConstraintSolver>(), 4);
  Pile fitted(std::make_unique<FittedPoolSolver>(), 4);
  for (int round = 0; round < 6; ++round) {
    bullets.Steps(20);
    fitted.Steps(20);
    ASSERT_EQ(bullets.mostPoints, fitted.mostPoints);
    for (size_t i = 0; i < bullets.bodies.size(); ++i) {
      const btTransform& a = bullets.bodies[i]->getWorldTransform();
      const btTransform& b = fitted.bodies[i]->getWorldTransform();
      ASSERT_EQ(0, std::memcmp(&a.getOrigin(), &b.getOrigin(), sizeof(btScalar) * 3)) << "body " << i << " round " << round;
      ASSERT_EQ(0, std::memcmp(&a.getBasis(), &b.getBasis(), sizeof(btMatrix3x3))) << "body " << i << " round " << round;
      ASSERT_EQ(0, std::memcmp(&bullets.bodies[i]->getLinearVelocity(), &fitted.bodies[i]->getLinearVelocity(), sizeof(btScalar) * 3));
    }
  }
  EXPECT_GT(bullets.bodies.back()->getWorldTransform().getOrigin().y(), 0.f);  // the pile stands on the floor
}

// Table: piles of a few sizes; the rows held never exceed an eighth over the most points met.
TEST(FittedPoolSolver, HoldsRoomForTheContactsMetNotTheNextPowerOfTwo) {
  for (int layers : {1, 3, 6}) {
    auto owned = std::make_unique<FittedPoolSolver>();
    FittedPoolSolver* solver = owned.get();
    Pile pile(std::move(owned), layers);
    pile.Steps(60);
    ASSERT_GT(pile.mostPoints, 64 * layers) << layers;  // the pile touches itself and the floor
    EXPECT_GE(solver->ContactRowCapacity(), 1) << layers;
    EXPECT_LE(solver->ContactRowCapacity(), pile.mostPoints + pile.mostPoints / 8) << layers;
    EXPECT_LE(solver->FrictionRowCapacity(), pile.mostPoints + pile.mostPoints / 8) << layers;
  }
}

}  // namespace
}  // namespace cb

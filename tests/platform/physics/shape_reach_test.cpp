// The sphere query's quick look at bodies moved since the step: a body it calls out of reach is
// one the exact test misses too, for every shape colliders are made of, turned any way.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "platform/physics/world_queries.h"

namespace cb {
namespace {

TEST(ShapeReach, OutOfReachOnlyWhereTheExactTestMisses) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so every case builds a
    // shape of its own.
    std::unique_ptr<btCollisionShape> (*make)();
  };
  const Case cases[] = {
      {"box", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape({0.5f, 1.2f, 0.3f})); }},
      {"thin box", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape({2.f, 0.01f, 0.01f})); }},
      {"sphere", [] { return std::unique_ptr<btCollisionShape>(new btSphereShape(0.7f)); }},
      {"upright capsule", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShape(0.3f, 1.4f)); }},
      {"capsule along x", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShapeX(0.2f, 2.f)); }},
      {"capsule along z", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShapeZ(0.5f, 0.1f)); }},
  };
  // A fixed seed repeats the same sequence of queries from run to run, so the query number in a
  // failure leads back to the same pose and sphere.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> at(-4.f, 4.f), turn(-3.2f, 3.2f), radius(0.f, 2.5f);
  for (const Case& c : cases) {
    ColliderEntry e;
    e.primitive = c.make();
    e.reach = ShapeReach(*e.primitive);
    // The body holds only a raw pointer to the shape, which the entry's primitive owns, so the
    // shape has to stay in place while the body is used. Zero mass makes it a static body.
    e.body = std::make_unique<btRigidBody>(0.f, nullptr, e.primitive.get());
    int out = 0, meets = 0;
    for (int i = 0; i < 20000; ++i) {
      btTransform pose(btQuaternion(turn(random), turn(random), turn(random)), btVector3(at(random), at(random), at(random)));
      e.body->setWorldTransform(pose);
      const btVector3 centre(at(random), at(random), at(random));
      const btScalar r = radius(random);
      const bool exact = SphereMeets(e, *e.body, centre, r);
      // The promise runs one way. Out of reach must mean an exact miss, but a miss that the quick
      // look lets through is allowed and goes uncounted.
      if (OutOfReach(e, centre, r)) {
        ++out;
        ASSERT_FALSE(exact) << c.what << ", query " << i;
      }
      meets += exact ? 1 : 0;
    }
    // Without this floor a quick look that answered false to everything would pass. It has to rule
    // out more than a quarter of the 20000 spheres.
    EXPECT_GT(out, 5000) << c.what << ": most far spheres are told apart at a glance";
    EXPECT_GT(meets, 500) << c.what << ": some spheres meet it";
  }
}

TEST(ShapeReach, OtherShapesAreNeverOutOfReach) {
  ColliderEntry e;
  e.primitive = std::make_unique<btCylinderShape>(btVector3(0.5f, 0.5f, 0.5f));
  e.reach = ShapeReach(*e.primitive);
  e.body = std::make_unique<btRigidBody>(0.f, nullptr, e.primitive.get());
  // The sphere ends at x = 999 and the cylinder at 0.5, a plain miss, yet the answer is still
  // false: a cylinder is left to the exact test.
  EXPECT_FALSE(OutOfReach(e, btVector3(1000, 0, 0), 1));
}

}  // namespace
}  // namespace cb

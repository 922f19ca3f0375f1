// The sphere query right after a piece with children moved: the world remembers which colliders
// lie under a moved piece, and what it finds must follow every change to that tree (a collider
// added to a child, a child removed or handed to another parent, a collider turned off).
#include <set>

#include "physics_fixture.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

std::set<std::string> NamesNear(glm::vec3 at) {
  std::set<std::string> names;
  for (Collider* c : Physics::OverlapSphere(at, 0.4f)) names.insert(c->gameObject()->name);
  return names;
}

GameObject* Child(App& app, const std::string& name, GameObject* parent, glm::vec3 local, bool collider) {
  GameObject* o = app.CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  if (collider) o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  return o;
}

TEST_F(PhysicsFixture, AQueryAfterAMoveFindsExactlyTheCollidersNowUnderThePiece) {
  GameObject* piece = Box("Piece", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  GameObject* label = Child(app, "Label", piece, {0, 0, 2}, false);
  GameObject* handle = Child(app, "Handle", piece, {2, 0, 0}, true);
  GameObject* other = Box("Other", {0, 0, -20}, {0.5f, 0.5f, 0.5f});
  Steps(1);
  glm::vec3 at(0.f);
  auto moveTo = [&](glm::vec3 to) {
    at = to;
    piece->transform().SetPosition(to);
  };
  moveTo({5, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(2, 0, 0)), (std::set<std::string>{"Handle"}));
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{}));  // the label has no collider

  moveTo({10, 0, 0});
  label->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};  // after the move, before the query
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{"Label"}));
  moveTo({15, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{"Label"}));

  label->GetComponent<BoxCollider>()->SetEnabled(false);
  moveTo({20, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{}));
  EXPECT_EQ(NamesNear(at + glm::vec3(2, 0, 0)), (std::set<std::string>{"Handle"}));
  label->GetComponent<BoxCollider>()->SetEnabled(true);
  moveTo({25, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{"Label"}));

  other->transform().SetPosition({30, 0, -15});  // the other piece is known to have no children
  EXPECT_EQ(NamesNear({30, 0, -15}), (std::set<std::string>{"Other"}));
  handle->SetParent(other, false);  // now rides with the other piece, at the same local offset
  moveTo({30, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(2, 0, 0)), (std::set<std::string>{}));
  other->transform().SetPosition({30, 0, -10});
  EXPECT_EQ(NamesNear({32, 0, -10}), (std::set<std::string>{"Handle"}));

  app.RemoveNow(label);
  moveTo({35, 0, 0});
  EXPECT_EQ(NamesNear(at + glm::vec3(0, 0, 2)), (std::set<std::string>{}));
  EXPECT_EQ(NamesNear(at), (std::set<std::string>{"Piece"}));
  Steps(1);  // and after the step, with every leaf caught up
  EXPECT_EQ(NamesNear(at), (std::set<std::string>{"Piece"}));
  EXPECT_EQ(NamesNear({32, 0, -10}), (std::set<std::string>{"Handle"}));
}

}  // namespace
}  // namespace cb

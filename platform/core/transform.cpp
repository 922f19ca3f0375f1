#include "platform/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace cb {
namespace {
constexpr float kUnitSlack = 1e-5f;
const Transform* ParentOf(const Transform& t) {
  GameObject* parent = t.Owner() ? t.Owner()->Parent() : nullptr;
  return parent ? &parent->transform() : nullptr;
}
}  // namespace

// Setting what is already there is no change: a settled piece that game code keeps putting where it
// is (an animal standing on the floor) stays at rest.
void Transform::SetLocalPosition(glm::vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(glm::quat r) {
  // A rotation that is already of unit length (within float rounding) is kept bit for bit: one read
  // back from a save comes back exactly as it was written.
  if (std::abs(glm::dot(r, r) - 1.f) > kUnitSlack) r = glm::normalize(r);
  if (r == localRotation_) return;
  localRotation_ = r;
  Changed();
}

void Transform::SetLocalScale(glm::vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  Changed();
}

glm::vec3 Transform::Position() const {
  const Transform* parent = ParentOf(*this);
  if (!parent) return localPosition_;
  return glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.f));
}

glm::quat Transform::Rotation() const {
  const Transform* parent = ParentOf(*this);
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetPosition(glm::vec3 world) {
  const Transform* parent = ParentOf(*this);
  SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.f)) : world);
}

void Transform::SetRotation(glm::quat world) {
  const Transform* parent = ParentOf(*this);
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(glm::vec3 world, glm::quat rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

void Transform::Translate(glm::vec3 delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? Rotation() * delta : delta));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 direction = target - Position();
  if (glm::length(direction) < 1e-6f) return;
  direction = glm::normalize(direction);
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // quatLookAtLH turns +z toward the direction, matching Forward().
  SetRotation(glm::quatLookAtLH(direction, up));
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
  const Transform* parent = ParentOf(*this);
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

namespace {
// Handles, not pointers: an object may be destroyed before the taker looks.
std::vector<ObjectId>& MovedObjects() {
  static std::vector<ObjectId> moved;
  return moved;
}
}  // namespace

void Transform::NoteMoved() {
  movedMark_ = movesRound_;
  if (owner_) MovedObjects().push_back(owner_->Id());
}

void Transform::TrackMoves(bool on) {
  trackingMoves_ = on;
  MovedObjects().clear();
  ++movesRound_;
}

void Transform::TakeMoved(std::vector<GameObject*>& out) {
  out.clear();
  std::vector<ObjectId>& moved = MovedObjects();
  for (ObjectId id : moved)
    if (auto* object = static_cast<GameObject*>(Object::Resolve(id))) out.push_back(object);
  moved.clear();
  ++movesRound_;
}

uint64_t Transform::ChangeCount() const {
  const Transform* parent = ParentOf(*this);
  return parent ? changes_ + parent->ChangeCount() : changes_;
}

}  // namespace cb

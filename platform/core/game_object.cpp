/*
 * Keeps the parent links, activity and component list of a game object. Changes in effective
 * activity and newly attached components are reported to the current App when there is one. Two
 * process-wide counters grow with the hierarchy and with contact interests, so records built from
 * either can be checked for staleness.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene.h"

namespace cb {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Effective activity depends on the ancestors too: under an inactive parent both readings are
  // false, so flipping the flag here notifies nobody.
  bool wasActive = ActiveInHierarchy();
  active_ = active;
  bool isActive = ActiveInHierarchy();
  if (wasActive != isActive && App::HasCurrent()) App::Current().OnActiveChanged(*this, isActive);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Pose and count are read while the old parent is still linked, since both depend on the parent
  // chain.
  glm::vec3 worldPos = transform_.Position();
  glm::quat worldRot = transform_.Rotation();
  const uint64_t countBefore = transform_.ChangeCount();
  ++parentChanges_;
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // The count sums the parent chain; under a new parent it must still only grow (wraps cancel out).
  transform_.changes_ = countBefore - (parent_ ? parent_->transform_.ChangeCount() : 0);
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  } else {
    transform_.Changed();
  }
}

GameObject* GameObject::FindChild(const std::string& childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  // Only a bit not yet held moves the counter: attaching interest 2 to an object holding 1 does,
  // attaching another 2 does not.
  if ((contactInterests_ | raw->ContactInterests()) != contactInterests_) ++contactInterestChanges_;
  contactInterests_ |= raw->ContactInterests();
  components_.push_back(std::move(component));
  if (App::HasCurrent()) App::Current().OnComponentAdded(*raw);
}

void GameObject::DetachChild(GameObject* child) {
  ++parentChanges_;
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace cb

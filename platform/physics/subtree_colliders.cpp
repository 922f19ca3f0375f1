#include "platform/physics/subtree_colliders.h"

#include "platform/physics/collider.h"

namespace cb {

const std::vector<ColliderEntry*>& SubtreeColliders::Of(const GameObject& object, const ByObject& byObject) {
  if (seenParentChanges_ != GameObject::ParentChanges() || records_.size() >= kMaxRecords) {
    records_.clear();
    seenParentChanges_ = GameObject::ParentChanges();
  }
  auto [it, added] = records_.try_emplace(&object);
  if (added) Collect(object, byObject, it->second);
  return it->second;
}

void SubtreeColliders::Collect(const GameObject& object, const ByObject& byObject,
                               std::vector<ColliderEntry*>& into) const {
  // Most of a piece's children are its labels: a look at the components is cheaper than the map.
  if (object.GetComponent<Collider>())
    if (auto it = byObject.find(&object); it != byObject.end()) into.insert(into.end(), it->second.begin(), it->second.end());
  for (const GameObject* child : object.Children()) Collect(*child, byObject, into);
}

}  // namespace cb

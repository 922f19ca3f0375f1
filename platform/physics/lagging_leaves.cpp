/*
 * Lists moved bodies whose tree leaves are out of date; the leafLags flag stops a second listing,
 * and readers resolve the reference again because a collider may have gone since.
 */
#include "platform/physics/lagging_leaves.h"

#include "platform/physics/collider_entry.h"

namespace cb {

void LaggingLeaves::Add(ColliderEntry& e) {
  if (e.leafLags) return;
  e.leafLags = true;
  lagging_.emplace_back(e.collider);
}

void LaggingLeaves::Catch(btCollisionWorld& world) {
  if (lagging_.empty()) return;
  for (const Ref<Collider>& ref : lagging_) {
    Collider* c = ref.Get();
    ColliderEntry* e = c ? c->entry_ : nullptr;
    if (!e) continue;
    if (e->leafLags && e->inWorld) world.updateSingleAabb(e->body.get());
    // Cleared even for a body out of the world, or Add would refuse it after it returns.
    e->leafLags = false;
  }
  lagging_.clear();
}

ColliderEntry* LaggingLeaves::Lagging(const Ref<Collider>& ref) {
  Collider* c = ref.Get();
  ColliderEntry* e = c ? c->entry_ : nullptr;
  return e && e->leafLags && e->inWorld ? e : nullptr;
}

}  // namespace cb

#pragma once
// Which colliders sit on an object and on its descendants, remembered for the objects a query
// syncs after they moved. A piece's children are mostly its labels; a drop moves the same piece
// again and again, and looking through its children's components for colliders every time was a
// fifth of a small board's drop. A record holds while no collider came or went (the world says
// so) and no object changed its parent anywhere (GameObject counts that); otherwise every record
// is dropped and the next look walks the tree again.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"

namespace cb {

struct ColliderEntry;

class SubtreeColliders {
 public:
  using ByObject = std::unordered_map<const GameObject*, std::vector<ColliderEntry*>>;

  // A collider came or went: every record may be wrong.
  void Forget() { records_.clear(); }
  // The colliders of the object and its descendants, with those of objects not in byObject left out.
  const std::vector<ColliderEntry*>& Of(const GameObject& object, const ByObject& byObject);

 private:
  static constexpr size_t kMaxRecords = 64;  // the objects moved between two steps are few
  void Collect(const GameObject& object, const ByObject& byObject, std::vector<ColliderEntry*>& into) const;

  std::unordered_map<const GameObject*, std::vector<ColliderEntry*>> records_;
  uint64_t seenParentChanges_ = 0;
};

}  // namespace cb

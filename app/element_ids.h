#pragma once
// Small, stable numbers for board objects in automation replies: an object keeps its number for the
// whole session, and a number is never given to another object.
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"

namespace cb {

class ElementIds {
 public:
  int IdOf(const GameObject* object) {
    uint64_t key = (static_cast<uint64_t>(object->Id().slot) << 32) | object->Id().generation;
    auto [it, added] = ids_.try_emplace(key, static_cast<int>(objects_.size()) + 1);
    if (added) objects_.emplace_back(object);
    return it->second;
  }
  // The live object with that number, or nullptr.
  GameObject* Find(int id) const {
    return id >= 1 && id <= static_cast<int>(objects_.size()) ? objects_[id - 1].Get() : nullptr;
  }

 private:
  std::unordered_map<uint64_t, int> ids_;
  std::vector<Ref<GameObject>> objects_;
};

}  // namespace cb

#pragma once
// Small, stable numbers for board objects in automation replies: an object keeps its number for the
// whole session, and a number is never given to another object. Numbers of removed objects are let
// go now and then, so a long session keeps only about as many as the board has.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/core/game_object.h"

namespace cb {

class ElementIds {
 public:
  int IdOf(const GameObject* object) {
    const uint64_t key = (static_cast<uint64_t>(object->Id().slot) << 32) | object->Id().generation;
    auto [it, added] = ids_.try_emplace(key, nextId_);
    const int id = it->second;
    if (added) {
      objects_.emplace(id, Ref<GameObject>(object));
      ++nextId_;
      if (objects_.size() >= pruneAt_) Prune();
    }
    return id;
  }
  // The live object with that number, or nullptr.
  GameObject* Find(int id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.Get();
  }
  size_t Tracked() const { return objects_.size(); }

 private:
  void Prune() {
    for (auto it = ids_.begin(); it != ids_.end();) {
      auto object = objects_.find(it->second);
      if (object != objects_.end() && object->second) {
        ++it;
        continue;
      }
      if (object != objects_.end()) objects_.erase(object);
      it = ids_.erase(it);
    }
    pruneAt_ = std::max<size_t>(kFirstPrune, 2 * objects_.size());
  }

  static constexpr size_t kFirstPrune = 256;
  std::unordered_map<uint64_t, int> ids_;
  std::unordered_map<int, Ref<GameObject>> objects_;
  int nextId_ = 1;
  size_t pruneAt_ = kFirstPrune;
};

}  // namespace cb

#pragma once
// The cast behind GetComponent<T>: a crowded board looks components up by type thousands of times
// a frame, and a failed dynamic_cast walks the class tree and compares type names every time.
// Whether a component's type is a T is worked out once per type (and thread); after that a lookup
// costs a comparison per component type met.
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace cb {

template <class T>
T* ComponentAs(Component* c) {
  const std::type_info* type = &typeid(*c);
  thread_local std::vector<std::pair<const std::type_info*, bool>> known;  // component type -> is a T
  for (const auto& [seen, isT] : known)
    if (seen == type) return isT ? static_cast<T*>(c) : nullptr;
  T* t = dynamic_cast<T*>(c);
  known.emplace_back(type, t != nullptr);
  return t;
}

}  // namespace cb

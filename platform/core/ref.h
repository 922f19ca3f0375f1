#pragma once
// Ref<T>: a weak handle to a game object or component. It reads as empty once the object is
// destroyed (after its removal has taken effect at the end of a frame). Anything that keeps a
// reference beyond one call keeps a Ref, never a raw pointer.
#include <cassert>
#include <functional>

#include "platform/core/object.h"

namespace cb {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* object) : id_(object ? object->Id() : ObjectId{}) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : id_(other.Id()) {}

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const {
    T* object = Get();
    assert(object && "Ref used after its object was removed; test it first");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId Id() const { return id_; }
  void Reset() { id_ = ObjectId{}; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  ObjectId id_;
};

}  // namespace cb

template <class T>
struct std::hash<cb::Ref<T>> {
  size_t operator()(const cb::Ref<T>& r) const noexcept {
    // Both halves in 64 bits first: size_t is 32 bits in the browser, where a shift by 32 is undefined.
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(r.Id().slot) << 32) | r.Id().generation);
  }
};

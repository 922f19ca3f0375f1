#pragma once
// Base of everything a weak handle can name (game objects and components). Each live object owns a
// slot in one process-wide table; the slot's generation moves on when the object is destroyed, so a
// handle taken earlier reads as empty from then on.
#include <cstdint>

namespace cb {

struct ObjectId {
  uint32_t slot = 0;  // 0 names nothing
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  // A copy is a new object with a slot of its own.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id_; }

  // The live object a handle names, or nullptr once it is destroyed.
  static Object* Resolve(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace cb

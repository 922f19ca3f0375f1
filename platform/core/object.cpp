/*
 * Gives each object a slot in a shared table on construction and takes it back on destruction.
 * Handles are checked by slot and generation together, so a reused slot does not revive old
 * handles.
 */
#include "platform/core/object.h"

#include <cassert>
#include <vector>

namespace cb {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> freeSlots;

  ObjectId Acquire(Object* object) {
    uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = object;
    return ObjectId{index, slots[index].generation};
  }

  // Raising the generation invalidates old handles: after {3, 1} is released, the next object in
  // slot 3 gets {3, 2}, and resolving {3, 1} yields nullptr.
  void Release(ObjectId id) {
    Slot& slot = slots[id.slot];
    assert(slot.generation == id.generation && "object released twice");
    slot.object = nullptr;
    ++slot.generation;
    freeSlots.push_back(id.slot);
  }
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() : id_(Table().Acquire(this)) {}

// Delegates to the default constructor, so the source's id is never shared and each destructor
// releases its own slot.
Object::Object(const Object&) : Object() {}

Object::~Object() { Table().Release(id_); }

Object* Object::Resolve(ObjectId id) {
  const SlotTable& table = Table();
  if (id.slot == 0 || id.slot >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace cb

#pragma once
// A random text identity for an object: a version-4 UUID in its 36-character lower-case form.
#include <string>

#include "platform/core/component.h"

namespace cb {

class GameObject;

class UniqueID : public Behaviour<UniqueID> {
 public:
  UniqueID();
  // An identity is never shared: a cloned object gets its own.
  UniqueID(const UniqueID& other);
  UniqueID& operator=(const UniqueID&) = delete;

  const std::string& GUID() const { return guid; }

  std::string guid;
};

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" from a generator of its own, so ids never shift the
// game's seeded random sequence.
std::string NewGuid();

// The object's UniqueID, added first when it has none.
UniqueID& GetOrAddUniqueID(GameObject& object);

}  // namespace cb

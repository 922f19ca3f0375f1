/*
 * Names the value types for messages; a value outside the enumerators is called "integer".
 */
#include "platform/store/preference_store.h"

namespace cb {

PreferenceStore::~PreferenceStore() = default;

const char* PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "integer";
    case PrefType::Float: return "float";
    case PrefType::Text: return "text";
  }
  return "integer";
}

}  // namespace cb

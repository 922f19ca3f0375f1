/*
 * Defines the virtual destructor that deleting a layer through a Publisher pointer relies on.
 */
#include "platform/publisher/publisher.h"

namespace cb {

Publisher::~Publisher() = default;

}  // namespace cb

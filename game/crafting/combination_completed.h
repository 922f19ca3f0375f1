#pragma once
// Raised each time a combination completes a cycle, at the centre of its ingredients (on the
// ground), after its results are spawned: for whatever celebrates it. Starts over with every App.
#include <glm/glm.hpp>

#include "platform/core/event.h"
#include "platform/core/process_wide.h"

namespace cb {

inline ProcessWide<Event<glm::vec3>> OnCombinationCompleted{Event<glm::vec3>()};

}  // namespace cb

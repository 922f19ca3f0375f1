/*
 * Maps a produced element's index to task names, returned as string literals that outlive the
 * vector; an index not listed advances nothing.
 */
#include "game/crafting/produced_tasks.h"

namespace cb {

std::vector<const char*> TasksAdvancedByProducing(int elementIndex) {
  switch (elementIndex) {
    case 3: return {"Put a person to work on a tree", "Get 5 wood"};
    case 4: return {"Put a person to work on a rock", "Get 5 stone"};
    case 6: return {"Pick up 5 berries"};
    case 11: return {"Build A House"};
    default: return {};
  }
}

}  // namespace cb

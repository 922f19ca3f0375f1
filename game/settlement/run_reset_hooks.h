#pragma once
// Progress kept by the goals subsystem that a new game or a lost game resets. The task manager and
// the blueprints fill these in; until they do, the reset treats them as absent.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

struct RunResetHooks {
  // Resets the live task manager's tasks; false when no task manager is live.
  static inline ProcessWide<std::function<bool()>> resetTasks{nullptr};
  // Sets the blueprints' process-wide next recipe index to 0.
  static inline ProcessWide<std::function<void()>> resetBlueprintIndex{nullptr};
};

// The reset both a new game and the return after a game over make: no villagers counted, tasks and
// the blueprint index back to the start, and the stored counters "BlueprintNextIndex", "LoadGame",
// "Coins" and "Day" rewritten, the run's chronicle forgotten (not flushed: each caller flushes after
// its own writes).
void ResetRunProgress();

}  // namespace cb

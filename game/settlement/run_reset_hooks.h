#pragma once
// Progress kept by the goals subsystem that a lost game resets on its way back to the menu. The
// task manager and the blueprints fill these in; until they do, the reset treats them as absent.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

struct RunResetHooks {
  // Resets the live task manager's tasks; false when no task manager is live.
  static inline ProcessWide<std::function<bool()>> resetTasks{nullptr};
  // Sets the blueprints' process-wide next recipe index to 0.
  static inline ProcessWide<std::function<void()>> resetBlueprintIndex{nullptr};
};

}  // namespace cb

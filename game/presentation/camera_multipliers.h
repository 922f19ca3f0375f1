#pragma once
// The camera's three settings multipliers, process-wide so that the settings panel of the menu
// scene reaches the camera of the game scene. The camera control reads them (or aliases them as
// its own static fields); the settings panel writes them.
#include "platform/core/process_wide.h"

namespace cb {

struct CameraMultipliers {
  static inline ProcessWide<float> panDirMultiplier{1.f};    // 1 natural, -1 inverted
  static inline ProcessWide<float> panSpeedMultiplier{1.f};
  static inline ProcessWide<float> zoomMultiplier{1.f};      // scales the wheel's zoom step
};

}  // namespace cb

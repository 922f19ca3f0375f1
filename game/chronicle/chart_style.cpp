/*
 * Climbs 1, 2, 5, 10, 20, 50 and on until a step reaches the target: 37 gives 50.
 */
#include "game/chronicle/chart_style.h"

#include <algorithm>

namespace cb::chart {

int NiceCeiling(int value, int floor) {
  const long long target = std::max(value, floor);
  for (long long power = 1;; power *= 10)
    for (long long step : {1, 2, 5})
      if (step * power >= target) return static_cast<int>(step * power);
}

}  // namespace cb::chart

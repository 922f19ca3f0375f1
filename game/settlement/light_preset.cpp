/*
 * Samples a colour gradient by walking its keys in order to the first one at or after t, which
 * relies on their ascending times.
 */
#include "game/settlement/light_preset.h"

namespace cb {

RgbColor Evaluate(const ColorGradient& gradient, float t) {
  const std::vector<ColorKey>& keys = gradient.keys;
  if (keys.empty()) return RgbColor{};
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const ColorKey& a = keys[i - 1];
    const ColorKey& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // Keys at 0.2 and 0.6 with t at 0.3 give 0.1 / 0.4 = 0.25, a quarter of the way from a to b.
      const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
      return RgbColor{a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                      a.color.b + (b.color.b - a.color.b) * f};
    }
  }
  return keys.back().color;
}

}  // namespace cb

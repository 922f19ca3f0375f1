#pragma once
// The authored lighting asset. Its presence switches the day clock and the sun on; the gradients
// are authored colours over the day (time 0..1) that the renderer may apply.
#include <cstddef>
#include <vector>

#include "game/board/rgb_color.h"

namespace cb {

struct ColorKey {
  float time = 0.0f;  // 0..1 through the lighting day
  RgbColor color;
};

struct ColorGradient {
  std::vector<ColorKey> keys;  // ascending time
};

struct LightPreset {
  ColorGradient AmbientColor;
  ColorGradient DirectionalColor;
  ColorGradient FogColor;
};

// Linear blend between the keys around t; clamps to the first and last key; white when empty.
RgbColor Evaluate(const ColorGradient& gradient, float t);

}  // namespace cb

#pragma once
// A plain colour in linear 0..1 components, shared by element looks and the light preset.

namespace cb {

struct RgbColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;

  friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

}  // namespace cb

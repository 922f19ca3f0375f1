#pragma once
// Layers 0..31 and masks of them. The engine names a few; the game names its own.
#include <cstdint>

namespace cb {

using LayerMask = uint32_t;

constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kUiLayer = 5;

constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

}  // namespace cb

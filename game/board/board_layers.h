#pragma once
// The game's own layers. Pointer rays for dragging look only at the ground, so elements and sell
// volumes never count as terrain.
#include "platform/core/layers.h"

namespace cb {

constexpr int kGroundLayer = 8;
constexpr int kElementLayer = 9;

constexpr LayerMask kGroundMask = LayerBit(kGroundLayer);

}  // namespace cb

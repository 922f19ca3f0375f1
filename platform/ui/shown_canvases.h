#pragma once
// The canvases that are active and enabled, kept as they are shown and hidden, in creation order.
// Every board piece carries a hidden name-label canvas: walking the interface each frame over this
// list instead of every canvas keeps thousands of hidden labels out of the walk.
#include <vector>

namespace cb {

class Canvas;

namespace shown_canvases {
// Called by Canvas as it is created, shown, hidden and removed.
void Created(Canvas& canvas);
void Shown(Canvas& canvas);
void Hidden(const Canvas& canvas);
// Created canvases that are active and enabled now, in creation order.
std::vector<Canvas*> InCreationOrder();
}  // namespace shown_canvases

}  // namespace cb

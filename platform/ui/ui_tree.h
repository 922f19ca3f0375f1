#pragma once
// Walking the interface trees in the order they are drawn: canvases by sortingOrder (then creation
// order), and inside a canvas depth first in hierarchy order, so later siblings draw on top. The
// pointer cast walks the same order backwards.
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

// Active, enabled root canvases of the loaded and kept scenes.
std::vector<Canvas*> CanvasesInDrawOrder(bool includeWorldSpace = true);
// The visible graphics of one canvas.
std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);
// Every raycast target of the screen canvases under the point, top-most first. Hidden and inactive
// elements and those under a group that does not block raycasts are skipped.
std::vector<UiHit> RaycastInterface(glm::vec2 screen);

}  // namespace cb

/*
 * Lists the root canvases from back to front, then the graphics inside each, and finds pointer
 * hits by reading both lists from the end. Nested canvases are not listed, because the walk from
 * their root canvas already collects their graphics and would otherwise meet them twice.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/shown_canvases.h"
#include "platform/ui/ui_kind.h"

namespace cb {
namespace {
bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* o = object.Parent(); o; o = o->Parent())
    if (FirstOfKind<Canvas>(*o, kUiCanvas)) return true;
  return false;
}

// Adds an object's own graphics before those of its children, so children draw on top. Checking
// activeSelf is enough, because the walk stops at an inactive parent and GraphicsInDrawOrder has
// checked everything above the canvas.
void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
  if (!object.activeSelf() || object.IsRemoving()) return;
  for (const auto& c : object.Components())
    if ((UiKindOf(*c) & kUiGraphic) && c->enabled()) out.push_back(static_cast<Graphic*>(c.get()));
  for (const GameObject* child : object.Children()) CollectGraphics(*child, out);
}
}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(bool includeWorldSpace) {
  std::vector<Canvas*> canvases;
  if (!App::HasCurrent()) return canvases;
  for (Canvas* c : shown_canvases::InCreationOrder()) {
    if (!c->enabled() || HasCanvasAbove(*c->gameObject())) continue;
    if (!includeWorldSpace && c->renderMode == RenderMode::WorldSpace) continue;
    canvases.push_back(c);
  }
  // World canvases hang in the board, so every screen canvas draws over them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    bool aWorld = a->renderMode == RenderMode::WorldSpace, bWorld = b->renderMode == RenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
  std::vector<Graphic*> graphics;
  if (canvas.gameObject()->ActiveInHierarchy()) CollectGraphics(*canvas.gameObject(), graphics);
  return graphics;
}

std::vector<UiHit> RaycastInterface(glm::vec2 screen) {
  std::vector<UiHit> hits;
  std::vector<Canvas*> canvases = CanvasesInDrawOrder(false);
  // Going backwards puts the top-most hit first, which callers rely on when they take the front
  // one.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    std::vector<Graphic*> graphics = GraphicsInDrawOrder(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->HitsPoint(screen)) hits.push_back({(*g)->gameObject(), *g, *c});
  }
  return hits;
}

}  // namespace cb

/*
 * Lays out interface rectangles and converts them to screen or world space. RectOf() recurses up
 * to the root canvas, then each level places itself in its parent's result through PlaceIn().
 * ScreenRectOf() and WorldCorners() start from that rectangle and branch on the outermost canvas's
 * render mode. Nothing is cached, so a changed anchor or parent shows in the next call.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_kind.h"

namespace cb {
namespace {
Canvas* OutermostCanvas(const GameObject& object) {
  Canvas* found = nullptr;
  // Does not stop at the first canvas: the last one found on the way up is the outermost.
  for (const GameObject* o = &object; o; o = o->Parent())
    if (Canvas* c = FirstOfKind<Canvas>(*o, kUiCanvas)) found = c;
  return found;
}

// A nested canvas fails this test and is laid out like any other element.
bool IsRootCanvasObject(const GameObject& object) {
  const Canvas* own = FirstOfKind<Canvas>(object, kUiCanvas);
  return own && OutermostCanvas(object) == own;
}

}  // namespace

CanvasRect RectTransform::PlaceIn(const CanvasRect& parent) const {
  glm::vec2 anchorLow = parent.min + anchorMin * parent.size;
  glm::vec2 anchorHigh = parent.min + anchorMax * parent.size;
  // Across a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180; a pivot
  // of 0.5 lies at 100, so the left edge is at 10.
  glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
  glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  return {pivotPoint - pivot * size, size};
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.f);
  anchorMax = glm::vec2(1.f);
  sizeDelta = glm::vec2(0.f);
  anchoredPosition = glm::vec2(0.f);
}

Canvas* RectTransform::RootCanvas() const { return OutermostCanvas(*gameObject()); }

CanvasRect RectTransform::RectOf(const GameObject& object) {
  const RectTransform* rt = FirstOfKind<RectTransform>(object, kUiRectTransform);
  if (IsRootCanvasObject(object)) {
    const Canvas& canvas = *FirstOfKind<Canvas>(object, kUiCanvas);
    glm::vec2 size = canvas.Size();
    if (canvas.renderMode == RenderMode::ScreenSpace) return {glm::vec2(0.f), size};
    glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    // Puts the pivot at the canvas object's origin: a 2x1 canvas with a centred pivot runs from
    // (-1, -0.5) to (1, 0.5).
    return {-pivot * size, size};
  }
  CanvasRect parent;
  if (object.Parent()) {
    parent = RectOf(*object.Parent());
  } else {
    // Not under a canvas: lay out against the screen in pixels.
    parent.size = glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  }
  return rt ? rt->PlaceIn(parent) : parent;
}

CanvasRect RectTransform::LocalRect() const { return RectOf(*gameObject()); }

Rect RectTransform::ScreenRectOf(const GameObject& object) {
  Canvas* canvas = OutermostCanvas(object);
  CanvasRect r = RectOf(object);
  if (canvas && canvas->renderMode == RenderMode::WorldSpace) {
    Camera* camera = Camera::main();
    if (!camera) return {};
    const glm::mat4 toWorld = canvas->transform().LocalToWorld();
    // Starts inverted so that the first corner sets both bounds. All four corners are needed, as a
    // turned canvas may have any of them outermost.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)}) {
      glm::vec3 world = glm::vec3(toWorld * glm::vec4(corner, 0.f, 1.f));
      glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(world));
      low = glm::min(low, screen);
      high = glm::max(high, screen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  float scale = canvas ? canvas->ScaleFactor() : 1.f;
  // Flips y, so the top edge comes from the canvas maximum: in a window 1080 high at scale 1, a
  // rectangle from y 100 to 150 starts at 930.
  return {r.min.x * scale, static_cast<float>(Screen::height) - r.max().y * scale, r.size.x * scale,
          r.size.y * scale};
}

Rect RectTransform::ScreenRect() const { return ScreenRectOf(*gameObject()); }

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  CanvasRect r = LocalRect();
  std::array<glm::vec2, 4> local = {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)};
  std::array<glm::vec3, 4> out;
  Canvas* canvas = RootCanvas();
  if (canvas && canvas->renderMode == RenderMode::WorldSpace) {
    const glm::mat4 toWorld = canvas->transform().LocalToWorld();
    for (size_t i = 0; i < 4; ++i) out[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.f, 1.f));
    return out;
  }
  float scale = canvas ? canvas->ScaleFactor() : 1.f;
  // Keeps the corner order of the world branch; the flip gives the lower corners the larger y.
  for (size_t i = 0; i < 4; ++i)
    out[i] = glm::vec3(local[i].x * scale, static_cast<float>(Screen::height) - local[i].y * scale, 0.f);
  return out;
}

}  // namespace cb

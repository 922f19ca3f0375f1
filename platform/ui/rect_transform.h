#pragma once
// The rectangle of an interface element, laid out inside its parent's rectangle the way a canvas
// does it: anchors are fractions of the parent (0..1, y up), sizeDelta is the size beyond the
// anchored span, anchoredPosition moves the pivot away from its anchor point. Units are canvas
// units: pixels divided by the canvas scale on a screen canvas, world units on a world canvas.
// An object under a canvas without a RectTransform covers its parent's rectangle.
#include <array>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace cb {

class Canvas;

// A rectangle in a canvas's own space: x right, y up, from the canvas rectangle's lower-left corner.
struct CanvasRect {
  glm::vec2 min{0.f};
  glm::vec2 size{0.f};
  glm::vec2 max() const { return min + size; }
};

class RectTransform : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100.f};
  glm::vec2 anchoredPosition{0.f};

  // Stretches over the whole parent rectangle.
  void Stretch();

  // This element's rectangle inside its parent's (both in the canvas's space).
  CanvasRect PlaceIn(const CanvasRect& parent) const;
  // In the canvas's space, through the parent chain up to the canvas.
  CanvasRect LocalRect() const;
  // In screen pixels. For a world canvas, the bounds of the corners seen by the main camera (an
  // empty rectangle without one).
  Rect ScreenRect() const;
  bool ContainsScreenPoint(glm::vec2 screen) const { return ScreenRect().Contains(screen); }
  // Lower-left, upper-left, upper-right, lower-right in world space (world canvases; for screen
  // canvases x, y are pixels with y down and z is 0).
  std::array<glm::vec3, 4> WorldCorners() const;

  // The outermost canvas this element belongs to, or nullptr.
  Canvas* RootCanvas() const;

  // The rectangle an element on this object fills, with or without a RectTransform of its own.
  static CanvasRect RectOf(const GameObject& object);
  static Rect ScreenRectOf(const GameObject& object);
};

}  // namespace cb

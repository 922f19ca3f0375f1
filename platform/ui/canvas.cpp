/*
 * Derives a canvas's scale and size from the window, and reports its lifecycle to the shared list
 * of shown canvases.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shown_canvases.h"

namespace cb {

float Canvas::ScaleFactor() const {
  // A zero width or height would make the logarithms below meaningless, so the dpi scale, or else
  // 1, is used.
  if (!scaleWithScreenSize || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || Screen::width <= 0 ||
      Screen::height <= 0)
    return Screen::dpiScale > 0.f ? Screen::dpiScale : 1.f;
  // With a 1920x1080 reference, a 3840x540 window gives logs 1 and -1; a match of 0.5 blends them
  // to 0, a scale of 1.
  float logWidth = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
  float logHeight = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const {
  if (renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->sizeDelta : glm::vec2(0.f);
  }
  return glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) / ScaleFactor();
}

void Canvas::OnCreate() { shown_canvases::Created(*this); }
void Canvas::OnEnable() { shown_canvases::Shown(*this); }
void Canvas::OnDisable() { shown_canvases::Hidden(*this); }
void Canvas::OnRemove() { shown_canvases::Hidden(*this); }

}  // namespace cb

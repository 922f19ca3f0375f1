/*
 * Answers how a graphic is tinted and whether it takes the pointer, combining its own fields with
 * the canvas groups above it and its laid-out rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace cb {

glm::vec4 Graphic::EffectiveColor() const {
  glm::vec4 c = color;
  c.a *= CanvasGroup::EffectiveAlpha(*gameObject());
  return c;
}

Rect Graphic::ScreenRect() const { return RectTransform::ScreenRectOf(*gameObject()); }

bool Graphic::HitsPoint(glm::vec2 screen) const {
  // The cheap flags come first, sparing hidden graphics the ancestor walks.
  return raycastTarget && IsVisible() && CanvasGroup::EffectiveBlocksRaycasts(*gameObject()) &&
         ScreenRect().Contains(screen);
}

}  // namespace cb

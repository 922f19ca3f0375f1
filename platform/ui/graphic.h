#pragma once
// Something drawn on a canvas (image, text label). A graphic with raycastTarget is what the event
// system's pointer cast can hit; its events go to the handlers on its object and above.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace cb {

class Graphic : public Component {
 public:
  glm::vec4 color{1.f};
  bool raycastTarget = true;
  // False for a background area (such as the camera's drag area) that takes interface events
  // but leaves the pointer to the board as well.
  bool claimsPointer = true;

  // The colour with the canvas groups' alpha multiplied in, as it is drawn.
  glm::vec4 EffectiveColor() const;
  Rect ScreenRect() const;
  // Drawn at all: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  // Takes the pointer at this screen point.
  bool HitsPoint(glm::vec2 screen) const;
};

}  // namespace cb

#pragma once
// Raised when the player presses on an element to pick it up. DraggableObject raises it and exposes
// it as DraggableObject::OnElementPickedUp; listeners (the combiner, battles) live elsewhere, so the
// event sits in its own header that needs nothing of the drag code.
#include "platform/core/event.h"

namespace cb {

class Element;

inline Event<Element*> OnElementPickedUp;

}  // namespace cb

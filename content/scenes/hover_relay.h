#pragma once
// Lets the scene bind a hover sound to a button: calls onEnter when the pointer enters the object.
#include <functional>

#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace cb {

class HoverRelay : public Behaviour<HoverRelay>, public IPointerEnterHandler {
 public:
  std::function<void()> onEnter;
  void OnPointerEnter(PointerEventData&) override {
    if (onEnter) onEnter();
  }
};

}  // namespace cb

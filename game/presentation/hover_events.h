#pragma once
// Raises events when the pointer enters or leaves this interface object, so scene content can bind
// hover hints to game operations the way buttons bind their clicks.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/event_handlers.h"

namespace cb {

class HoverEvents : public Behaviour<HoverEvents>, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  HoverEvents() = default;
  // Handlers bind to one object; a clone starts with none.
  HoverEvents(const HoverEvents& other) : Behaviour(other) {}

  Event<> onPointerEnter;
  Event<> onPointerExit;

  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Raise(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Raise(); }
};

}  // namespace cb

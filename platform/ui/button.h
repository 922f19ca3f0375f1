#pragma once
// A push button: onClick is raised by a press and release on the button while it is interactable.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace cb {

class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace cb

/*
 * Raises onClick for a click only while the button is active, enabled and interactable.
 */
#include "platform/ui/button.h"

namespace cb {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

}  // namespace cb

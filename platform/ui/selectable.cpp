/*
 * Stores only whether the pointer is inside and down, and works out the state each time it is
 * asked for. A change to interactable, a canvas group or the selection therefore shows up without
 * any notification. The order of the checks is the priority: a pressed control that is also
 * selected and hovered reports Pressed.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace cb {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::EffectiveInteractable(*gameObject());
}

SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  EventSystem* events = EventSystem::current();
  if (events && events->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

// Clears both flags so that a control enabled again does not keep a hover or press whose ending it
// never heard about.
void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
}

}  // namespace cb

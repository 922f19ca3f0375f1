/*
 * Sends clicks and both setters through Set, which stores the state and updates the check mark
 * before raising the event, so listeners find both already changed.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"
#include "platform/ui/child_path.h"
#include "platform/ui/graphic.h"

namespace cb {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  UpdateGraphic();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::UpdateGraphic() {
  if (!gameObject()) return;
  if (GameObject* mark = FindByPath(*gameObject(), graphicPath))
    if (Graphic* g = mark->GetComponent<Graphic>()) g->SetEnabled(isOn_);
}

// Set ignores an unchanged state, so the mark's starting visibility has to be applied here.
void Toggle::OnCreate() { UpdateGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace cb

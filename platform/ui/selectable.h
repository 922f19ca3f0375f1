#pragma once
// Base of the controls (button, toggle, slider): interactable or not, and the hover and press
// state the renderer draws (tints) and the game may read.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace cb {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  Selectable() = default;
  // A clone starts neither hovered nor pressed.
  Selectable(const Selectable& other) : Component(other), interactable(other.interactable) {}

  bool interactable = true;

  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  SelectionState CurrentSelectionState() const;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace cb

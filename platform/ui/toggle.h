#pragma once
// An on/off control flipped by a click. The check mark (graphicPath below the toggle) is drawn
// only while the toggle is on.
#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace cb {

class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
 public:
  std::string graphicPath;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnCreate() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
};

}  // namespace cb

#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider. The value
// is measured along the handle's parent rectangle when there is a handle, else along the slider's
// own. The fill and handle parts (paths below the slider) are re-anchored to show the value.
#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace cb {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour<Slider, Selectable>,
               public IInitializePotentialDragHandler,
               public IDragHandler {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::string fillRectPath;
  std::string handleRectPath;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  float value() const { return value_; }
  float normalizedValue() const;

  // Each setter keeps the value in range, raising onValueChanged when that moves it.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t);

  void OnCreate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateFromPointer(glm::vec2 screen);
  bool Horizontal() const;
  bool Reversed() const;

  float min_ = 0.f;
  float max_ = 1.f;
  float value_ = 0.f;
  bool wholeNumbers_ = false;
  // Where on the handle the press landed, so grabbing the handle does not make it jump.
  glm::vec2 grabOffset_{0.f};
};

}  // namespace cb

/*
 * Turns pointer positions and setter calls into a value held between the two limits, then
 * re-anchors the fill and handle to match. Value changes go through Set, which moves the parts
 * before raising the event. A press records the grab offset, and later drags reuse it until the
 * next press.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/child_path.h"
#include "platform/ui/rect_transform.h"

namespace cb {

bool Slider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}
bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero.
  if (max_ == min_) return 0.f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetMinValue(float v) {
  if (v == min_) return;
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (v == max_) return;
  max_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, but its place in the range has moved: 5 sits at
  // 0.5 of 0 to 10 and at 0.25 of 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == wholeNumbers_) return;
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) { Set(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f), true); }

void Slider::Set(float v, bool notify) {
  // The limits may be given in descending order, while clamp needs the lower one first.
  float low = std::min(min_, max_), high = std::max(min_, max_);
  float next = std::clamp(v, low, high);
  if (wholeNumbers_) next = std::round(next);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
  if (!gameObject()) return;
  const int axis = Horizontal() ? 0 : 1;
  const float t = normalizedValue();
  if (GameObject* fill = FindByPath(*gameObject(), fillRectPath))
    if (auto* rt = fill->GetComponent<RectTransform>()) {
      rt->anchorMin[axis] = Reversed() ? 1.f - t : 0.f;
      // At t 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
      rt->anchorMax[axis] = Reversed() ? 1.f : t;
    }
  if (GameObject* handle = FindByPath(*gameObject(), handleRectPath))
    if (auto* rt = handle->GetComponent<RectTransform>()) {
      rt->anchorMin[axis] = Reversed() ? 1.f - t : t;
      rt->anchorMax[axis] = rt->anchorMin[axis];
    }
}

void Slider::OnCreate() { UpdateVisuals(); }

void Slider::UpdateFromPointer(glm::vec2 screen) {
  GameObject* handle = FindByPath(*gameObject(), handleRectPath);
  // The handle's anchors are fractions of its parent, so the pointer is measured against that same
  // rectangle.
  const GameObject& area = handle && handle->Parent() ? *handle->Parent() : *gameObject();
  Rect r = RectTransform::ScreenRectOf(area);
  glm::vec2 p = screen - grabOffset_;
  float t = 0.f;
  if (Horizontal()) {
    if (r.width <= 0.f) return;
    t = (p.x - r.x) / r.width;
  } else {
    if (r.height <= 0.f) return;
    // For a rectangle from y 100 to 300, a pointer at 150 gives 0.75.
    t = (r.yMax() - p.y) / r.height;  // screen y grows downward
  }
  t = std::clamp(t, 0.f, 1.f);
  SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Dropped on each press, or a press beside the handle would reuse the offset of an earlier grab.
  grabOffset_ = glm::vec2(0.f);
  GameObject* handle = FindByPath(*gameObject(), handleRectPath);
  if (handle && handle->ActiveInHierarchy()) {
    Rect hr = RectTransform::ScreenRectOf(*handle);
    // With the centre at x 100 and a press at 104, the offset of 4 makes the pointer count as 100.
    if (hr.Contains(e.position)) grabOffset_ = e.position - hr.center();
  }
  UpdateFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateFromPointer(e.position);
}

}  // namespace cb

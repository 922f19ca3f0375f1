/*
 * Places active children in rows from the top down, filling each row from the left, and can fit
 * the object's own height to them. Rebuild finishes nested groups before their parent, because the
 * parent measures the heights they end up with. Only outermost groups start a pass, in each late
 * update or through RebuildAll when positions are needed at once.
 */
#include "platform/ui/vertical_layout_group.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {
float AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
  }
}
// Share of the spare height that goes above the content: none for upper, half for middle, all of
// it for lower.
float AlignY(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
  }
}
std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
  std::vector<RectTransform*> found;
  for (GameObject* child : object.Children())
    if (child->ActiveInHierarchy() && !child->IsRemoving())
      if (auto* rt = child->GetComponent<RectTransform>()) found.push_back(rt);
  return found;
}
void RebuildBelow(const GameObject& object) {
  for (GameObject* child : object.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    RebuildBelow(*child);
    if (auto* group = child->GetComponent<VerticalLayoutGroup>(); group && group->enabled()) group->Rebuild();
  }
}
bool UnderAnotherGroup(const GameObject& object) {
  for (GameObject* o = object.Parent(); o; o = o->Parent())
    if (auto* g = o->GetComponent<VerticalLayoutGroup>(); g && g->IsActiveAndEnabled()) return true;
  return false;
}
}  // namespace

// Keeps the count at 1 or more, as the layout divides by it and steps through the children with
// it.
int VerticalLayoutGroup::Columns() const { return std::max(1, columns); }

float VerticalLayoutGroup::ContentHeight() const {
  float height = padding.top + padding.bottom;
  std::vector<RectTransform*> children = LaidOutChildren(*gameObject());
  const size_t perRow = static_cast<size_t>(Columns());
  size_t rows = 0;
  // Each row is as tall as its tallest child. Five children in two columns make three rows, and
  // the last holds one child.
  for (size_t first = 0; first < children.size(); first += perRow, ++rows) {
    float tallest = 0.f;
    for (size_t i = first; i < std::min(children.size(), first + perRow); ++i)
      tallest = std::max(tallest, children[i]->LocalRect().size.y);
    height += tallest;
  }
  // Spacing goes between rows only. Heights of 20, 30 and 20 with spacing 5 and padding 4 above
  // and below give 8 + 70 + 10 = 88.
  if (rows > 1) height += spacing * static_cast<float>(rows - 1);
  return height;
}

void VerticalLayoutGroup::LayOut() {
  RectTransform* self = gameObject()->GetComponent<RectTransform>();
  const float content = ContentHeight();
  if (fitHeightToContent && self) {
    // The height is the anchored span plus sizeDelta.y. A height of 120 with a delta of 20 means a
    // span of 100, so content of 150 needs a delta of 50.
    float anchoredSpan = RectTransform::RectOf(*gameObject()).size.y - self->sizeDelta.y;
    self->sizeDelta.y = content - anchoredSpan;
  }
  // Read after the fit above, so that the alignment uses the new height.
  const CanvasRect area = RectTransform::RectOf(*gameObject());
  const int perRow = Columns();
  const float available = area.size.x - padding.left - padding.right;
  // With 300 available, three columns and spacing 15, each column is (300 - 30) / 3 = 90 wide.
  const float column = (available - spacing * static_cast<float>(perRow - 1)) / static_cast<float>(perRow);
  // Content taller than the area starts at the top padding, since negative spare height counts as
  // 0.
  float y = padding.top + std::max(0.f, area.size.y - content) * AlignY(childAlignment);
  std::vector<RectTransform*> children = LaidOutChildren(*gameObject());
  for (size_t first = 0; first < children.size(); first += static_cast<size_t>(perRow)) {
    const size_t end = std::min(children.size(), first + static_cast<size_t>(perRow));
    float tallest = 0.f;
    for (size_t i = first; i < end; ++i) {
      RectTransform* rt = children[i];
      // Taken before the anchors change, because a stretched child's size depends on them. Once
      // both anchors meet in one point, sizeDelta is the size itself.
      glm::vec2 size = rt->LocalRect().size;
      if (childControlWidth) size.x = column;
      rt->anchorMin = rt->anchorMax = glm::vec2(0.f, 1.f);
      rt->sizeDelta = size;
      const float cell = padding.left + static_cast<float>(i - first) * (column + spacing);
      // A single column aligns the child across the full width, while several columns start each
      // child at the left edge of its cell.
      const float x = perRow == 1 ? padding.left + (available - size.x) * AlignX(childAlignment) : cell;
      // Positions the pivot relative to the top left corner, with y negative downwards. At y 10, a
      // child 40 high with pivot 0.5 gets -30.
      rt->anchoredPosition = glm::vec2(x + rt->pivot.x * size.x, -(y + (1.f - rt->pivot.y) * size.y));
      tallest = std::max(tallest, size.y);
    }
    y += tallest + spacing;
  }
}

void VerticalLayoutGroup::Rebuild() {
  RebuildBelow(*gameObject());
  LayOut();
}

void VerticalLayoutGroup::OnLateUpdate() {
  // A group under an active one is rebuilt by that group's pass.
  if (!UnderAnotherGroup(*gameObject())) Rebuild();
}

void VerticalLayoutGroup::RebuildAll() {
  if (!App::HasCurrent()) return;
  for (VerticalLayoutGroup* group : App::Current().FindObjectsOfType<VerticalLayoutGroup>())
    if (group->enabled() && !UnderAnotherGroup(*group->gameObject())) group->Rebuild();
}

}  // namespace cb

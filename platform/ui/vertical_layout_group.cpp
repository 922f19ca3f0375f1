#include "platform/ui/vertical_layout_group.h"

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

float VerticalLayoutGroup::ContentHeight() const {
  float height = padding.top + padding.bottom;
  std::vector<RectTransform*> children = LaidOutChildren(*gameObject());
  for (RectTransform* rt : children) height += rt->LocalRect().size.y;
  if (children.size() > 1) height += spacing * static_cast<float>(children.size() - 1);
  return height;
}

void VerticalLayoutGroup::LayOut() {
  RectTransform* self = gameObject()->GetComponent<RectTransform>();
  const float content = ContentHeight();
  if (fitHeightToContent && self) {
    float anchoredSpan = RectTransform::RectOf(*gameObject()).size.y - self->sizeDelta.y;
    self->sizeDelta.y = content - anchoredSpan;
  }
  const CanvasRect area = RectTransform::RectOf(*gameObject());
  const float available = area.size.x - padding.left - padding.right;
  float y = padding.top + std::max(0.f, area.size.y - content) * AlignY(childAlignment);
  for (RectTransform* rt : LaidOutChildren(*gameObject())) {
    glm::vec2 size = rt->LocalRect().size;
    if (childControlWidth) size.x = available;
    rt->anchorMin = rt->anchorMax = glm::vec2(0.f, 1.f);
    rt->sizeDelta = size;
    float x = padding.left + (available - size.x) * AlignX(childAlignment);
    rt->anchoredPosition = glm::vec2(x + rt->pivot.x * size.x, -(y + (1.f - rt->pivot.y) * size.y));
    y += size.y + spacing;
  }
}

void VerticalLayoutGroup::Rebuild() {
  RebuildBelow(*gameObject());
  LayOut();
}

void VerticalLayoutGroup::OnLateUpdate() {
  if (!UnderAnotherGroup(*gameObject())) Rebuild();
}

void VerticalLayoutGroup::RebuildAll() {
  if (!App::HasCurrent()) return;
  for (VerticalLayoutGroup* group : App::Current().FindObjectsOfType<VerticalLayoutGroup>())
    if (group->enabled() && !UnderAnotherGroup(*group->gameObject())) group->Rebuild();
}

}  // namespace cb

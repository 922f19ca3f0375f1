/*
 * Turns pointer drags into a movement value that others read from m_delta. OnDrag writes it, and
 * OnUpdate clears it once the pointer rests between two frames, so a held but still finger leaves
 * no movement in force.
 */
#include "game/presentation/rotation_btn.h"

#include "platform/input/input.h"

namespace cb {

void RotationBtn::OnCreate() { ins = Ref<RotationBtn>(this); }

void RotationBtn::OnDrag(PointerEventData& e) { m_delta = glm::vec2(e.delta.x, -e.delta.y) * m_scale; }

void RotationBtn::OnPointerDown(PointerEventData&) {}

void RotationBtn::OnPointerUp(PointerEventData&) { m_delta = glm::vec2(0.f); }

void RotationBtn::OnUpdate() {
  const glm::vec2 pointer = Input::mousePosition();
  const glm::vec2 moved = pointer - m_mousePos;
  if (glm::dot(moved, moved) < kStillSquared) m_delta = glm::vec2(0.f);
  m_mousePos = pointer;
}

}  // namespace cb

#pragma once
// The camera's drag area: a full-screen interface rectangle behind the board that turns the
// player's drag into the pan input the camera control reads. It keeps the input only while the
// finger keeps moving.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"
#include "platform/ui/event_handlers.h"

namespace cb {

class RotationBtn : public Behaviour<RotationBtn>,
                    public IDragHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler {
 public:
  // Below this squared movement the pointer counts as standing still.
  static constexpr float kStillSquared = 1e-10f;

  // The latest drag movement times m_scale, y up (screen y grows downward); zero at rest.
  glm::vec2 m_delta{0.f};
  float m_scale = 1.f;
  static inline ProcessWide<Ref<RotationBtn>> ins{Ref<RotationBtn>()};
  glm::vec2 m_mousePos{0.f};

  void OnDrag(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace cb

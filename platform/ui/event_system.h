#pragma once
// Gives the pointer to the interface. At the pointer step of every frame it casts the pointer
// against the screen canvases, tells the InputSystem whether the interface has it (so the board's
// pointer service, added after this one, leaves it alone), and sends enter, exit, down, up, click
// and drag events to the handlers (event_handlers.h). A click is a press and a release whose
// nearest click handler is the same object. It also keeps the current selection.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/app_service.h"
#include "platform/core/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_tree.h"

namespace cb {

class EventSystem : public AppService {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The live event system, or nullptr.
  static EventSystem* current();

  // Pixels a press must travel before a drag begins (unless the pressed control opts out).
  float pixelDragThreshold = 10.f;

  void DispatchPointer() override;
  void OnSceneLoaded() override;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  // The pointer was over an interface element at this frame's cast.
  bool IsPointerOverGameObject() const { return overInterface_; }
  std::vector<UiHit> RaycastAll(glm::vec2 screen) const { return RaycastInterface(screen); }
  // The real pointer's event data as of the last dispatch.
  const PointerEventData& pointer() const { return pointer_; }

  // A press and release at a screen point, through the same path as the player's pointer but with
  // its own event data, so a press the player holds is not disturbed. For the automation driver.
  void ClickAt(glm::vec2 screen);

 private:
  void UpdateHover(PointerEventData& e, GameObject* top);
  void Press(PointerEventData& e, GameObject* top);
  void Drag(PointerEventData& e);
  void Release(PointerEventData& e, GameObject* top);

  PointerEventData pointer_;
  std::vector<Ref<GameObject>> hovered_;  // the object under the pointer and its ancestors
  Ref<GameObject> selected_;
  glm::vec2 lastPosition_{0.f};
  bool hasLastPosition_ = false;
  bool overInterface_ = false;
};

}  // namespace cb

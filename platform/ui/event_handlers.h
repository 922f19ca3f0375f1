#pragma once
// Pointer events of the interface and the handler interfaces a component implements to receive
// them:   class DragArea : public Behaviour<DragArea>, public IDragHandler { ... };
// Down, up, click, begin-drag, drag and end-drag go to the nearest object, from the one under the
// pointer upward, with a handler for that event. Enter and exit go to every object whose subtree
// the pointer enters or leaves.
#include <glm/glm.hpp>

#include "platform/core/ref.h"

namespace cb {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.f};
  // Movement since the previous frame, in screen pixels.
  glm::vec2 delta{0.f};
  glm::vec2 pressPosition{0.f};
  int button = 0;
  // The object the pointer cast hit (the top-most element under the pointer).
  Ref<GameObject> hit;
  // The objects receiving this press, its click and this drag.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // A handler may switch this off when the press is not to wait for the drag threshold (sliders).
  bool useDragThreshold = true;
  bool eligibleForClick = false;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Called on the press, before any drag, on the object that would be dragged.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace cb

#pragma once
// The board's share of the pointer: press, drag, release and hover on objects under the pointer, found
// by a ray from the main camera (default raycast layers, first collider hit). Add it after the
// interface's service so that PointerOverInterface() is set for this frame.
//  - A press that begins over the interface is the interface's: the board gets nothing for it.
//  - OnMouseDown goes to the object hit; OnMouseDrag to it on every later frame while held; OnMouseUp to
//    it on release, wherever the pointer is.
//  - OnMouseEnter when the pointer first is over an object, OnMouseOver every frame (the entering one
//    included), OnMouseExit when it leaves or goes over the interface.
//  - An object being removed or made inactive gets no more pointer events; its press and hover end.
//  - Only enabled components receive them.
#include "platform/core/app_service.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace cb {

class BoardPointer : public AppService {
 public:
  void DispatchPointer() override;
  void OnSceneLoaded() override;

  GameObject* Pressed() const { return pressed_.Get(); }
  GameObject* Hovered() const { return hovered_.Get(); }

 private:
  Ref<GameObject> pressed_;
  Ref<GameObject> hovered_;
};

}  // namespace cb

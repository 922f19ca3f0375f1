/*
 * Turns the object under the mouse and the button's state into hover and press callbacks on that
 * object's components. Each dispatch first drops handles to objects that went away, then settles
 * hover, then the button, so a newly hovered object hears enter and over before down. The hovered
 * and pressed handles carry over between dispatches until a scene load clears them.
 */
#include "platform/physics/board_pointer.h"

#include <vector>

#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace cb {
namespace {
bool Reachable(const GameObject* o) { return o && !o->IsRemoving() && o->ActiveInHierarchy(); }

GameObject* ObjectUnderPointer() {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  std::vector<RaycastHit> hits =
      Physics::RaycastAll(camera->ScreenPointToRay(Input::mousePosition()), INFINITY, kDefaultRaycastLayers);
  return hits.empty() ? nullptr : hits.front().gameObject();
}

// The callback may remove the object or add components: walk handles taken beforehand.
template <class F>
void SendToAll(GameObject* object, F call) {
  if (!Reachable(object)) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object->Components()) receivers.emplace_back(c.get());
  Ref<GameObject> self(object);
  for (const Ref<Component>& ref : receivers) {
    // Asked again before each receiver, since the previous callback may have removed or
    // deactivated the object.
    if (!Reachable(self.Get())) return;
    if (Component* c = ref.Get(); c && c->enabled()) call(*c);
  }
}
}  // namespace

void BoardPointer::DispatchPointer() {
  InputSystem* input = App::Current().Service<InputSystem>();
  const bool overInterface = input && input->PointerOverInterface();
  GameObject* over = overInterface ? nullptr : ObjectUnderPointer();

  // An object deactivated since the last dispatch is forgotten without exit or up.
  if (!Reachable(pressed_.Get())) pressed_.Reset();
  if (!Reachable(hovered_.Get())) hovered_.Reset();
  if (hovered_.Get() != over) {
    SendToAll(hovered_.Get(), [](Component& c) { c.OnMouseExit(); });
    hovered_ = over;
    SendToAll(over, [](Component& c) { c.OnMouseEnter(); });
  }
  SendToAll(hovered_.Get(), [](Component& c) { c.OnMouseOver(); });

  const bool down = Input::GetMouseButtonDown(0);
  if (down) {
    // Null over the interface or empty board, so the drags and release that follow reach nobody.
    pressed_ = overInterface ? nullptr : over;
    SendToAll(pressed_.Get(), [](Component& c) { c.OnMouseDown(); });
  } else if (Input::GetMouseButton(0)) {
    SendToAll(pressed_.Get(), [](Component& c) { c.OnMouseDrag(); });
  }
  if (Input::GetMouseButtonUp(0)) {
    GameObject* released = pressed_.Get();
    // Cleared first: during OnMouseUp, Pressed() is already null.
    pressed_.Reset();
    SendToAll(released, [](Component& c) { c.OnMouseUp(); });
  }
}

void BoardPointer::OnSceneLoaded() {
  pressed_.Reset();
  hovered_.Reset();
}

}  // namespace cb

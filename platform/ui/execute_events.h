#pragma once
// Sending one interface event to the handlers on an object, or to the nearest object upward that
// has one. Only enabled components on active objects receive events.
#include <vector>

#include "platform/core/game_object.h"

namespace cb {

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
  std::vector<Handler*> found;
  if (!object.ActiveInHierarchy() || object.IsRemoving()) return found;
  for (const auto& c : object.Components())
    if (c->enabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) found.push_back(h);
  return found;
}

template <class Handler>
bool HasHandler(const GameObject& object) {
  return !HandlersOn<Handler>(object).empty();
}

// The object itself or its nearest ancestor with a Handler.
template <class Handler>
GameObject* EventHandlerFor(GameObject* object) {
  for (GameObject* o = object; o; o = o->Parent())
    if (HasHandler<Handler>(*o)) return o;
  return nullptr;
}

// Calls f on every Handler of the object; a handler may remove or hide objects, so the list is
// taken first and each component checked again before its call.
template <class Handler, class F>
bool Execute(GameObject* object, F f) {
  if (!object) return false;
  std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
  std::vector<Ref<Component>> refs;
  for (Handler* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
  for (size_t i = 0; i < handlers.size(); ++i) {
    Component* c = refs[i].Get();
    if (c && c->IsActiveAndEnabled()) f(*handlers[i]);
  }
  return !handlers.empty();
}

// Sends to the nearest handling object upward and returns it (nullptr when nobody handles it).
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* object, F f) {
  GameObject* target = EventHandlerFor<Handler>(object);
  if (target) Execute<Handler>(target, f);
  return target;
}

}  // namespace cb

/*
 * Answers questions about the interface by walking the object trees and by casting a ray at a
 * screen point. Name lookups and listings share one walk, which covers inactive objects as well.
 * Click first proves that the target's centre leads to its click handler, and only then hands that
 * point to the event system. Layout is rebuilt before a cast so that hits are tested against
 * current positions.
 */
#include "platform/ui/ui_queries.h"

#include "platform/core/app.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {
bool IsInterfaceObject(const GameObject& o) {
  if (o.GetComponent<RectTransform>() || o.GetComponent<Graphic>() || o.GetComponent<Selectable>()) return true;
  // A plain node counts as well when a canvas is found through its parents, so containers with no
  // component of their own are listed.
  return o.GetComponentInParent<Canvas>() != nullptr;
}

// Visits the active scene first and then the kept one, parents before children. Without a current
// app it calls nothing.
template <class F>
void ForEachInterfaceObject(F f) {
  if (!App::HasCurrent()) return;
  App& app = App::Current();
  std::vector<const GameObject*> stack;
  for (Scene* scene : {&app.ActiveScene(), &app.KeptScene()}) {
    std::vector<GameObject*> roots = scene->Roots();
    // The stack returns the last push first, so siblings go on backwards: A and B are pushed as B,
    // A and come off as A, B.
    for (auto r = roots.rbegin(); r != roots.rend(); ++r) stack.push_back(*r);
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      // Leaves out the whole subtree, because children are pushed only further down.
      if (o->IsRemoving()) continue;
      if (IsInterfaceObject(*o)) f(const_cast<GameObject&>(*o));
      const auto& children = o->Children();
      for (auto c = children.rbegin(); c != children.rend(); ++c) stack.push_back(*c);
    }
  }
}

// Names need not be unique, so the first active match wins. An inactive match is still returned
// when there is no other, which lets Click tell an inactive object from an absent one.
GameObject* FindInterfaceObject(const std::string& name) {
  GameObject* firstActive = nullptr;
  GameObject* first = nullptr;
  ForEachInterfaceObject([&](GameObject& o) {
    if (o.name != name) return;
    if (!first) first = &o;
    if (!firstActive && o.ActiveInHierarchy()) firstActive = &o;
  });
  return firstActive ? firstActive : first;
}

std::string PathOf(const GameObject& o) {
  return o.Parent() ? PathOf(*o.Parent()) + "/" + o.name : o.name;
}

// The first match decides, so an object with both a Button and an Image is reported as a Button.
std::string KindOf(const GameObject& o) {
  if (o.GetComponent<Button>()) return "Button";
  if (o.GetComponent<Toggle>()) return "Toggle";
  if (o.GetComponent<Slider>()) return "Slider";
  if (o.GetComponent<Text>()) return "Text";
  if (o.GetComponent<Image>()) return "Image";
  if (o.GetComponent<Canvas>()) return "Canvas";
  return "";
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }
}  // namespace

GameObject* UiQueries::ElementAt(glm::vec2 screen) {
  VerticalLayoutGroup::RebuildAll();
  std::vector<UiHit> hits = RaycastInterface(screen);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

std::string UiQueries::Click(const std::string& objectName) {
  GameObject* target = FindInterfaceObject(objectName);
  if (!target) return "no interface object named " + Quoted(objectName);
  if (!target->ActiveInHierarchy()) return "interface object " + Quoted(objectName) + " is not active";
  EventSystem* events = EventSystem::current();
  if (!events) return "no event system is running";
  Canvas* canvas = target->GetComponentInParent<Canvas>();
  // RaycastInterface leaves world canvases out, so a target on one could never be confirmed by the
  // cast below.
  if (!canvas || canvas->renderMode != RenderMode::ScreenSpace)
    return Quoted(objectName) + " is not on a screen canvas";
  GameObject* handler = EventHandlerFor<IPointerClickHandler>(target);
  if (!handler) return Quoted(objectName) + " is not clickable";
  // The control is looked up on the handler, which may be a different object from the named one.
  if (auto* control = handler->GetComponent<Selectable>(); control && !control->IsInteractable())
    return Quoted(objectName) + " is not interactable";
  VerticalLayoutGroup::RebuildAll();
  // Must follow the rebuild, which can move or resize the target.
  glm::vec2 centre = RectTransform::ScreenRectOf(*target).center();
  std::vector<UiHit> hits = RaycastInterface(centre);
  if (hits.empty()) return Quoted(objectName) + " is not clickable: nothing takes the pointer at its centre";
  // Compares handlers instead of objects, so a different object on top does no harm if it leads to
  // the same handler. Otherwise the click would go elsewhere, since ClickAt is given just the
  // point and not the target.
  if (EventHandlerFor<IPointerClickHandler>(hits.front().gameObject) != handler)
    return Quoted(objectName) + " is covered by " + Quoted(hits.front().gameObject->name);
  events->ClickAt(centre);
  return "";
}

std::vector<UiObjectInfo> UiQueries::ListObjects() {
  std::vector<UiObjectInfo> list;
  ForEachInterfaceObject([&](GameObject& o) {
    UiObjectInfo info;
    info.name = o.name;
    info.path = PathOf(o);
    info.kind = KindOf(o);
    info.activeSelf = o.activeSelf();
    info.activeInHierarchy = o.ActiveInHierarchy();
    info.alpha = CanvasGroup::EffectiveAlpha(o);
    Canvas* canvas = o.GetComponentInParent<Canvas>();
    bool canvasOn = canvas && canvas->enabled();
    // The canvas needs only its own enabled flag here, as activeInHierarchy already covers the
    // objects above this one.
    info.visible = info.activeInHierarchy && canvasOn && info.alpha > 0.f;
    if (auto* control = o.GetComponent<Selectable>()) info.interactable = control->IsInteractable();
    if (auto* text = o.GetComponent<Text>()) {
      info.hasText = true;
      info.text = text->text();
    }
    if (auto* slider = o.GetComponent<Slider>()) {
      info.hasValue = true;
      info.value = slider->value();
    } else if (auto* toggle = o.GetComponent<Toggle>()) {
      info.hasValue = true;
      info.value = toggle->isOn() ? 1.f : 0.f;
    }
    list.push_back(std::move(info));
  });
  return list;
}

}  // namespace cb

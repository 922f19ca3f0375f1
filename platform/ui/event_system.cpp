/*
 * Turns the frame's pointer state into interface events. DispatchPointer() casts the pointer, then
 * runs hover, press, drag and release in that order, all on the shared pointer_ data. Press()
 * picks the objects that receive the press, click and drag; Drag() and Release() work from those
 * choices until Release() clears them. Objects are held as Refs between steps, because a handler
 * may remove them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {
EventSystem* g_current = nullptr;

GameObject* TopHit(const std::vector<UiHit>& hits) { return hits.empty() ? nullptr : hits.front().gameObject; }
}  // namespace

EventSystem::EventSystem() { g_current = this; }

EventSystem::~EventSystem() {
  // A newer system may have taken over as current; destroying the older one must not clear it.
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

// Forgets press, hover and selection without sending up, exit or end-drag events. The last
// position stays, so the next delta is still right.
void EventSystem::OnSceneLoaded() {
  pointer_ = PointerEventData{};
  hovered_.clear();
  selected_.Reset();
}

void EventSystem::DispatchPointer() {
  InputSystem* input = App::Current().Service<InputSystem>();
  if (!input) return;
  // Must come before the cast, which would otherwise test rectangles from before the rebuild.
  VerticalLayoutGroup::RebuildAll();
  const InputSystem::State& s = input->state();
  const glm::vec2 position = s.pointer;
  std::vector<UiHit> hits = RaycastInterface(position);
  overInterface_ = !hits.empty();
  // Only the top-most hit decides. A background with claimsPointer off still counts as interface
  // for IsPointerOverGameObject().
  input->SetPointerOverInterface(overInterface_ && hits.front().graphic->claimsPointer);

  PointerEventData& e = pointer_;
  e.position = position;
  // The first frame has no earlier position; without this check it would report a jump from (0,
  // 0).
  e.delta = hasLastPosition_ ? position - lastPosition_ : glm::vec2(0.f);
  e.hit = TopHit(hits);
  lastPosition_ = position;
  hasLastPosition_ = true;

  // Handlers may remove or hide objects; each step looks the hit up again.
  Ref<GameObject> top(TopHit(hits));
  UpdateHover(e, top.Get());
  if (s.down[0]) {
    e.delta = glm::vec2(0.f);  // movement before the press is not a drag
    Press(e, top.Get());
  }
  // Also runs on the release frame, so the last movement reaches the drag handler before the drag
  // ends.
  if (s.held[0] || s.up[0]) Drag(e);
  if (s.up[0]) Release(e, top.Get());
}

void EventSystem::UpdateHover(PointerEventData& e, GameObject* top) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = top; o; o = o->Parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
  };
  // Compares whole ancestor chains: moving between two children of one panel sends exit to the
  // first and enter to the second, and nothing to the panel.
  for (const Ref<GameObject>& old : hovered_)
    if (!contains(chain, old))
      Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  std::vector<Ref<GameObject>> previous;
  previous.swap(hovered_);
  hovered_ = chain;
  for (const Ref<GameObject>& now : chain)
    if (!contains(previous, now))
      Execute<IPointerEnterHandler>(now.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e, GameObject* topObject) {
  Ref<GameObject> top(topObject);
  e.pressPosition = e.position;
  e.eligibleForClick = true;
  e.dragging = false;
  e.useDragThreshold = true;
  e.button = 0;

  // Pressing anywhere else drops the selection; an interactable control takes it.
  GameObject* selectable = EventHandlerFor<Selectable>(top.Get());
  Selectable* control = selectable ? selectable->GetComponent<Selectable>() : nullptr;
  // Runs before the down event, so a down handler can still change the selection.
  SetSelectedGameObject(control && control->IsInteractable() ? selectable : nullptr);

  e.pointerPress = ExecuteHierarchy<IPointerDownHandler>(top.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  e.pointerClick = EventHandlerFor<IPointerClickHandler>(top.Get());
  e.pointerDrag = EventHandlerFor<IDragHandler>(top.Get());
  Execute<IInitializePotentialDragHandler>(e.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
    h.OnInitializePotentialDrag(e);
  });
}

void EventSystem::Drag(PointerEventData& e) {
  GameObject* dragged = e.pointerDrag.Get();
  if (!dragged) return;
  const bool moving = e.delta.x != 0.f || e.delta.y != 0.f;
  // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels
  // away. OnDrag follows in the same frame.
  if (!e.dragging && moving &&
      (!e.useDragThreshold || glm::length(e.position - e.pressPosition) >= pixelDragThreshold)) {
    Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
    // A drag of something else (a panel under a button) takes the press from the button.
    if (e.pointerPress.Get() != dragged) {
      Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.eligibleForClick = false;
      e.pointerPress.Reset();
      e.pointerClick.Reset();
    }
  }
  // Looked up again because the begin-drag or up handlers may have removed the object.
  dragged = e.pointerDrag.Get();
  if (e.dragging && moving && dragged) Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* topObject) {
  Ref<GameObject> top(topObject);
  Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickHere = EventHandlerFor<IPointerClickHandler>(top.Get());
  // Compares handlers rather than hit objects, so releasing over another child of the same button
  // still clicks. Up comes before click, and click before end-drag.
  if (e.eligibleForClick && clickHere && clickHere == e.pointerClick.Get())
    Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging)
    Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.pointerPress.Reset();
  e.pointerClick.Reset();
  e.pointerDrag.Reset();
  e.dragging = false;
  e.eligibleForClick = false;
}

// Drag() is not called, so no begin-drag, drag or end-drag is sent. The selection is shared with
// the real pointer and does change.
void EventSystem::ClickAt(glm::vec2 screen) {
  VerticalLayoutGroup::RebuildAll();
  PointerEventData e;
  e.position = screen;
  std::vector<UiHit> hits = RaycastInterface(screen);
  e.hit = TopHit(hits);
  Ref<GameObject> top(TopHit(hits));
  Press(e, top.Get());
  Release(e, top.Get());
}

}  // namespace cb

/*
 * Sorts components into kinds by running the casts the first time a dynamic type is met and
 * answering from a cache afterwards.
 */
#include "platform/ui/ui_kind.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cb {

unsigned UiKindOf(const Component& component) {
  // Each thread fills its own map, so lookups need no lock. If one type had two type_info
  // addresses, it would merely get two equal entries.
  thread_local std::unordered_map<const std::type_info*, unsigned> kinds;
  const std::type_info* type = &typeid(component);
  auto it = kinds.find(type);
  if (it != kinds.end()) return it->second;
  const Component* c = &component;
  // Base classes set their bits too: a Slider is also a Selectable, so it gets 64 + 128 = 192.
  unsigned kind = (dynamic_cast<const RectTransform*>(c) ? kUiRectTransform : 0u) |
                  (dynamic_cast<const CanvasGroup*>(c) ? kUiCanvasGroup : 0u) |
                  (dynamic_cast<const Canvas*>(c) ? kUiCanvas : 0u) |
                  (dynamic_cast<const Graphic*>(c) ? kUiGraphic : 0u) |
                  (dynamic_cast<const Image*>(c) ? kUiImage : 0u) |
                  (dynamic_cast<const Text*>(c) ? kUiText : 0u) |
                  (dynamic_cast<const Selectable*>(c) ? kUiSelectable : 0u) |
                  (dynamic_cast<const Slider*>(c) ? kUiSlider : 0u);
  kinds.emplace(type, kind);
  return kind;
}

}  // namespace cb

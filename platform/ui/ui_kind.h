#pragma once
// What an interface walk needs to know about a component, decided by casts once per dynamic type:
// a crowded board's bars and labels would otherwise pay a chain of failed dynamic_casts (type
// name comparisons) for every component of every ancestor, every frame.
#include "platform/core/game_object.h"

namespace cb {

constexpr unsigned kUiRectTransform = 1u << 0;
constexpr unsigned kUiCanvasGroup = 1u << 1;
constexpr unsigned kUiCanvas = 1u << 2;
constexpr unsigned kUiGraphic = 1u << 3;
constexpr unsigned kUiImage = 1u << 4;
constexpr unsigned kUiText = 1u << 5;
constexpr unsigned kUiSelectable = 1u << 6;
constexpr unsigned kUiSlider = 1u << 7;

// The kUi* bits of the component's dynamic type.
unsigned UiKindOf(const Component& component);

// The first component of that kind on the object, like GetComponent<T>() (T matching `kind`).
template <class T>
T* FirstOfKind(const GameObject& object, unsigned kind) {
  for (const auto& c : object.Components())
    if (UiKindOf(*c) & kind) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace cb

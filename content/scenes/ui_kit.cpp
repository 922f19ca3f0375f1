/*
 * Builds interface elements as scene objects: a rect, then an image or a text, then the control
 * component where there is one. Buttons and slider bars start as a Panel, whose Placement is
 * turned into a rect by Place, while parts that fill their parent are stretched instead. The
 * ShownText overloads build the plain element with the current language's string and then attach
 * LocalizedText to its label. The kit itself holds only the scene.
 */
#include "content/scenes/ui_kit.h"

#include <algorithm>

#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {
// With both anchors on one point, sizeDelta is the element's real size. The pivot is that same
// point of the element, so Top with position {0, -30} puts its top edge 30 units below the
// parent's top.
RectTransform* Place(GameObject* object, const Placement& at) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = at.anchor;
  rect->anchoredPosition = at.position;
  rect->sizeDelta = at.size;
  return rect;
}
}  // namespace

GameObject* UiKit::ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* root = scene_.Create(name);
  root->layer = kUiLayer;
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->matchWidthOrHeight = 0.5f;
  root->AddComponent<RectTransform>();
  return root;
}

GameObject* UiKit::Panel(GameObject* parent, const std::string& name, Placement at, glm::vec4 color) {
  GameObject* panel = scene_.Create(name, parent);
  Place(panel, at);
  panel->AddComponent<Image>()->color = color;
  return panel;
}

GameObject* UiKit::Overlay(GameObject* parent, const std::string& name, glm::vec4 color, bool blocksPointer) {
  GameObject* overlay = scene_.Create(name, parent);
  overlay->AddComponent<RectTransform>()->Stretch();
  auto* image = overlay->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = blocksPointer;
  return overlay;
}

Text* UiKit::Label(GameObject* parent, const std::string& name, const std::string& text, Placement at, float fontSize,
                   TextAnchor align, glm::vec4 color) {
  GameObject* object = scene_.Create(name, parent);
  Place(object, at);
  auto* label = object->AddComponent<Text>(text);
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  return label;
}

Button* UiKit::MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Placement at,
                          glm::vec4 color, float fontSize) {
  GameObject* object = Panel(parent, name, at, color);
  auto* button = object->AddComponent<Button>();
  // An empty caption makes no Text child at all, so a search for the label then finds nothing.
  if (!caption.empty()) {
    GameObject* text = scene_.Create("Text", object);
    text->AddComponent<RectTransform>()->Stretch();
    auto* label = text->AddComponent<Text>(caption);
    label->fontSize = fontSize;
    label->color = palette::DarkInk;
  }
  return button;
}

Text* UiKit::Label(GameObject* parent, const std::string& name, const ShownText& text, Placement at, float fontSize,
                   TextAnchor align, glm::vec4 color) {
  // Current() picks one language's string, which leads to the plain overload above and not back
  // into this one.
  Text* label = Label(parent, name, text.Current(), at, fontSize, align, color);
  label->gameObject()->AddComponent<LocalizedText>(text);
  return label;
}

Button* UiKit::MakeButton(GameObject* parent, const std::string& name, const ShownText& caption, Placement at,
                          glm::vec4 color, float fontSize) {
  Button* button = MakeButton(parent, name, caption.Current(), at, color, fontSize);
  // The label is missing when the current caption is empty, and then there is nothing to attach
  // the translation to.
  if (Text* label = button->gameObject()->GetComponentInChildren<Text>()) {
    label->gameObject()->AddComponent<LocalizedText>(caption);
  }
  return button;
}

// A slider that cannot be dragged is a bare bar for showing a value: it gets no knob and ignores
// the pointer.
Slider* UiKit::MakeSlider(GameObject* parent, const std::string& name, Placement at, glm::vec4 fill,
                          bool interactable) {
  GameObject* object = Panel(parent, name, at, {0.1f, 0.08f, 0.06f, 0.85f});
  GameObject* fillArea = scene_.Create("Fill Area", object);
  fillArea->AddComponent<RectTransform>()->Stretch();
  GameObject* fillObject = scene_.Create("Fill", fillArea);
  fillObject->AddComponent<RectTransform>()->Stretch();
  auto* fillImage = fillObject->AddComponent<Image>();
  fillImage->color = fill;
  // The Slider sits on the bar underneath, so the fill must not catch the pointer before it; the
  // knob is set the same way.
  fillImage->raycastTarget = false;
  if (interactable) {
    // A round knob at the value says the bar can be dragged.
    const float side = std::min(at.size.x, at.size.y) + 12.f;
    // The knob's centre travels half a knob in from each end, so it never hangs over the bar.
    GameObject* slideArea = scene_.Create("Handle Slide Area", object);
    auto* area = slideArea->AddComponent<RectTransform>();
    area->Stretch();
    // This equals the bar's thickness. A 440 by 36 bar gets a knob of 48 and an inset of 36, so
    // the travel is 404 long, 18 in from each end.
    const float inset = side - 12.f;
    // On a stretched rect a negative sizeDelta shrinks it from the parent's size. Only the longer
    // axis is shortened, and a square bar counts as horizontal.
    area->sizeDelta = at.size.x >= at.size.y ? glm::vec2(-inset, 0.f) : glm::vec2(0.f, -inset);
    GameObject* handle = scene_.Create("Handle", slideArea);
    auto* knob = handle->AddComponent<RectTransform>();
    knob->anchorMin = knob->anchorMax = {0.5f, 0.5f};  // the slider moves it along its own axis
    knob->sizeDelta = {side, side};
    auto* knobImage = handle->AddComponent<Image>();
    knobImage->sprite = "knob";
    knobImage->color = {0.98f, 0.94f, 0.86f, 1.f};
    knobImage->raycastTarget = false;
  }
  auto* slider = object->AddComponent<Slider>();
  // Paths from the bar down through the child names given above; renaming a child means changing
  // its path here too.
  slider->fillRectPath = "Fill Area/Fill";
  if (interactable) slider->handleRectPath = "Handle Slide Area/Handle";
  slider->interactable = interactable;
  // The fill already ignores the pointer, so with the bar doing the same, presses reach whatever
  // lies beneath.
  if (!interactable) object->GetComponent<Image>()->raycastTarget = false;
  return slider;
}

}  // namespace cb

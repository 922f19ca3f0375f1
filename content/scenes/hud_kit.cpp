/*
 * Builds the reusable pieces of the game's heads-up display on top of UiKit: icon buttons,
 * counters and tutorial hints. IconButton lays out icon and caption by the button's shape, and
 * IconButtonCount can then rearrange a wide one to make room for a number, using the same icon
 * measurements. TutorialSlot reserves a strip at the top of the canvas, and TutorialPanel fills it
 * with a hint that starts hidden. Nothing is remembered here; callers keep the returned objects
 * and update them.
 */
#include "content/scenes/hud_kit.h"

#include "content/scenes/hud_layout.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {

// With both anchors and the pivot on one point, size is the real size and position is the offset
// between matching points: anchor Right with {-8, 0} leaves 8 units to the parent's right edge.
void Place(GameObject* object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto* rect = object->GetComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
}

GameObject* Icon(UiKit& kit, GameObject* parent, const std::string& icon, Placement at, glm::vec4 color) {
  GameObject* object = kit.Panel(parent, "Icon", at, color);
  auto* image = object->GetComponent<Image>();
  image->sprite = icon;
  // Otherwise the icon could catch the press meant for the button beneath it.
  image->raycastTarget = false;
  return object;
}

// A wide icon button's icon: its side and where it starts from the button's left edge.
struct WideIcon {
  // Both scale with the button's height: at 60 high the icon starts at 12, is 37.2 wide and ends
  // at 49.2.
  float side, left;
  explicit WideIcon(glm::vec2 button) : side(button.y * 0.62f), left(button.y * 0.2f) {}
  float end() const { return left + side; }
};

}  // namespace

// A button wider than 1.6 times its height gets the side-by-side layout: 200 by 60 does (limit
// 96), 100 by 90 does not (limit 144).
Button* IconButton(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption,
                   const std::string& icon, Placement at, IconStyle style) {
  Button* button = kit.MakeButton(parent, name, caption, at, style.color, style.fontSize);
  GameObject* object = button->gameObject();
  Text* label = object->GetComponentInChildren<Text>();
  const glm::vec2 size = at.size;
  if (size.x > size.y * 1.6f) {
    // Wide: the icon on the left, the caption beside it.
    const WideIcon wide(size);
    Icon(kit, object, icon, {anchor::Left, {wide.left, 0}, {wide.side, wide.side}}, style.ink);
    // At 200 by 60 the caption is 136.8 wide and spans 55.2 to 192, which leaves 6 after the icon.
    if (label) Place(label->gameObject(), anchor::Right, {-8, 0}, {size.x - wide.side - size.y * 0.3f - 8, size.y});
  } else {
    // Tall: the icon in the upper part, the caption under it.
    const float captionHeight = std::max(style.fontSize * 1.3f, size.y * 0.34f);
    // The 12 is the 8 above the icon plus the 4 below the caption, so the two cannot overlap.
    const float side = std::min(size.x * 0.6f, size.y - captionHeight - 12.f);
    Icon(kit, object, icon, {anchor::Top, {0, -8}, {side, side}}, style.ink);
    if (label) Place(label->gameObject(), anchor::Bottom, {0, 4}, {size.x - 8, captionHeight});
  }
  if (label) label->color = style.ink;
  return button;
}

// Meant for a wide button, and the placement must have the size given to IconButton, since the
// icon's end is recomputed from it.
Text* IconButtonCount(UiKit& kit, Button* button, const std::string& name, Placement at, float fontSize) {
  GameObject* object = button->gameObject();
  const glm::vec2 size = at.size;
  const float captionLeft = WideIcon(size).end() + 4.f;
  const float countWidth = std::max(size.x * 0.27f, 44.f);
  if (Text* caption = object->GetComponentInChildren<Text>()) {
    // At 200 by 60 the caption runs from 53.2 to 138 and the count from 140 to 194.
    Place(caption->gameObject(), anchor::Left, {captionLeft, 0}, {size.x - captionLeft - countWidth - 8.f, size.y});
    caption->alignment = TextAnchor::MiddleLeft;
    caption->singleLine = true;
  }
  Text* count = kit.Label(object, name, "0", {anchor::Right, {-6, 0}, {countWidth, size.y}}, fontSize, TextAnchor::MiddleRight);
  count->singleLine = true;
  return count;
}

Text* IconCounter(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption,
                  const std::string& icon, glm::vec4 iconColor, Placement at, const std::string& initial) {
  GameObject* cell = kit.Panel(parent, name + " Cell", at, {0, 0, 0, 0});
  cell->GetComponent<Image>()->raycastTarget = false;
  const float side = std::min(at.size.y * 0.62f, 48.f);
  Icon(kit, cell, icon, {anchor::Left, {4, 0}, {side, side}}, iconColor);
  // The 12 is the icon's 4 inset plus a gap of 8. Caption and value need a cell 78 high to stay
  // apart: 2 + 28 + 46 + 2.
  const float textWidth = at.size.x - side - 12.f;
  kit.Label(cell, name + " Caption", caption, {anchor::TopRight, {0, -2}, {textWidth, 28}}, 22.f, TextAnchor::MiddleLeft);
  Text* value = kit.Label(cell, name, initial, {anchor::BottomRight, {0, 2}, {textWidth, 46}}, 38.f, TextAnchor::MiddleLeft);
  value->singleLine = true;  // a thriving village's "12840/2968" must not break after a digit
  return value;
}

GameObject* TutorialSlot(UiKit& kit, GameObject* canvas) {
  GameObject* slot = kit.Panel(canvas, "Tutorial Slot", {}, {0, 0, 0, 0});
  slot->GetComponent<Image>()->raycastTarget = false;
  auto* rect = slot->GetComponent<RectTransform>();
  rect->anchorMin = {0.f, 1.f};
  rect->anchorMax = rect->pivot = {1.f, 1.f};
  // The width is relative to the canvas, so the strip grows with the screen while its left edge
  // stays at kTutorialSlotLeft.
  rect->sizeDelta = {-(hud::kTutorialSlotLeft + hud::kEdge), hud::kTopBarHeight};
  rect->anchoredPosition = {-hud::kEdge, -hud::kTopGap};
  return slot;
}

GameObject* TutorialPanel(UiKit& kit, GameObject* slot, const std::string& name, const ShownText& hint) {
  GameObject* panel = kit.Panel(slot, name, {}, {0.98f, 0.92f, 0.74f, 0.97f});
  panel->GetComponent<Image>()->raycastTarget = false;
  auto* rect = panel->GetComponent<RectTransform>();
  rect->Stretch();
  // Pivoting on the left edge takes the whole reduction in width from the right, where room for a
  // button stays free.
  rect->pivot = {0.f, 0.5f};
  rect->sizeDelta = {-(hud::kTutorialButtonWidth + hud::kColumnGapInStrip), 0.f};
  Text* text = kit.Label(panel, name + " Text", hint, {}, 26.f, TextAnchor::MiddleCenter, palette::DarkInk);
  auto* textRect = text->gameObject()->GetComponent<RectTransform>();
  textRect->Stretch();
  textRect->sizeDelta = {-24.f, -6.f};
  panel->SetActive(false);
  return panel;
}

}  // namespace cb

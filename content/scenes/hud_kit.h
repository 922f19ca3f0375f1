#pragma once
// The game screen's building blocks beyond UiKit's: buttons that show an icon over their caption
// (or beside it, when wide), and counters with an icon, a small caption and a large value.
#include <string>

#include "content/scenes/ui_kit.h"

namespace cb {

class Image;

struct IconStyle {
  glm::vec4 color = palette::ButtonDark;  // the button
  glm::vec4 ink = palette::Ink;           // icon and caption
  float fontSize = 26.f;
};

// The button's caption is its "Text" child and the icon its "Icon" child, so scripts and tests
// find them as on any other button.
Button* IconButton(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption,
                   const std::string& icon, Placement at, IconStyle style = {});

// A count at the right end of a wide icon button ("zz 空闲 142"): the caption moves left beside the
// icon and the count takes the rest, on one line, so a count of any length never runs over the
// caption. Returns the count's label, named `name`.
Text* IconButtonCount(UiKit& kit, Button* button, const std::string& name, Placement at, float fontSize);

// A counter cell: the icon on the left, the caption above the value on the right. Returns the
// value's label, named `name`.
Text* IconCounter(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption,
                  const std::string& icon, glm::vec4 iconColor, Placement at, const std::string& initial);

// The tutorial slot: from the end of the top bar to the window's right edge, whatever its width.
GameObject* TutorialSlot(UiKit& kit, GameObject* canvas);
// A tutorial panel filling the slot but for its "next" button, built hidden (the tutorial sequence
// shows it in its turn).
GameObject* TutorialPanel(UiKit& kit, GameObject* slot, const std::string& name, const ShownText& hint);

}  // namespace cb

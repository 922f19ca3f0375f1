#pragma once
// The interface's icons, drawn from sprite names with ImGui's draw list, so no picture file is
// needed: the speed button's faces, the task list's boxes and the toggles' tick, the idle mark over
// villagers, and the "icon_*" sprites the buttons and counters carry (pause, options, home, tasks,
// blueprint, berries, villager, coins, idle, shop, meal, day). An icon fills the square centred in
// its rectangle.
#include <string>
#include <vector>

struct ImDrawList;
struct ImVec2;

namespace cb {

// A sprite drawn on top of its image's own rounded rectangle: the speed faces, which sit in the
// upper part of the speed button and leave its lower part to a caption.
bool IsButtonFace(const std::string& sprite);
// A sprite drawn as an icon instead of a rectangle.
bool IsIcon(const std::string& sprite);
// Draws `sprite` in the rectangle [a, b] in `color` (RGBA, 0..1 each); false for an unknown name.
bool PaintIcon(ImDrawList& draw, const std::string& sprite, ImVec2 a, ImVec2 b, const float color[4]);
// Every sprite name PaintIcon draws.
const std::vector<std::string>& KnownIcons();

}  // namespace cb

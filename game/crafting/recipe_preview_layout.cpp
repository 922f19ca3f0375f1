#include "game/crafting/recipe_preview_layout.h"

#include <algorithm>
#include <cmath>

namespace cb {
namespace {

// The painter breaks lines at spaces and between Chinese characters, so a wrapped line can end
// short of the full width: a tenth more keeps the last word inside the box.
constexpr float kWrapSlack = 1.1f;
// A line as the painter sets it, with room between lines.
constexpr float kLineSpacing = 1.3f;
// Ems: a Chinese character or full-width sign takes a whole one; the interface font's Latin
// letters, digits and spaces average well under half of one (about 0.4), so half keeps a margin.
constexpr float kWideGlyph = 1.f;
constexpr float kNarrowGlyph = 0.5f;

float LineWidth(const std::string& line, float fontSize) {
  float ems = 0.f;
  for (unsigned char byte : line) {
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    ems += byte >= 0xE0 ? kWideGlyph : kNarrowGlyph;
  }
  return ems * fontSize;
}

}  // namespace

glm::vec2 RecipePreviewSize(const std::string& text, const PreviewMeasure& m) {
  const float innerMax = m.maxWidth - 2.f * m.padding;
  float widest = 0.f;
  int lines = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const float width = LineWidth(text.substr(start, end - start), m.fontSize);
    widest = std::max(widest, width);
    lines += width <= innerMax ? 1 : static_cast<int>(std::ceil(width * kWrapSlack / innerMax));
    start = end + 1;
  }
  const float width = std::clamp(std::min(widest, innerMax) + 2.f * m.padding, m.minWidth, m.maxWidth);
  return {width, 2.f * m.padding + m.fontSize * kLineSpacing * static_cast<float>(std::max(lines, 1))};
}

glm::vec2 PlaceRecipePreview(glm::vec2 pointer, const std::optional<CanvasBox>& carried, glm::vec2 size,
                             glm::vec2 room, float gap) {
  // The pointer itself counts as part of what stays clear.
  CanvasBox clear{pointer, pointer};
  if (carried) {
    clear.lo = glm::min(clear.lo, carried->lo);
    clear.hi = glm::max(clear.hi, carried->hi);
  }
  const float below = clear.lo.y - gap - size.y;
  const float above = clear.hi.y + gap;
  // Right of the pointer, unless that leaves the window.
  float x = pointer.x + gap;
  if (x + size.x > room.x) x = pointer.x - gap - size.x;
  float y = below;
  if (below < 0.f && above + size.y <= room.y) {
    y = above;
  } else if (below < 0.f) {
    // Neither below nor above fits (a tall piece on a short window): beside the piece, on the side
    // with more room.
    y = pointer.y - size.y / 2.f;
    x = room.x - clear.hi.x >= clear.lo.x ? clear.hi.x + gap : clear.lo.x - gap - size.x;
  }
  return {std::clamp(x, 0.f, std::max(0.f, room.x - size.x)), std::clamp(y, 0.f, std::max(0.f, room.y - size.y))};
}

}  // namespace cb

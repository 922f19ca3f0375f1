#pragma once
// Where the drop preview goes and how big it is, in canvas units (origin at the bottom left, y up).
// The box is as wide as its longest line (within a minimum and a maximum, wrapping beyond it) and
// sits by the pointer but off the carried piece: below it, or above it near the window's bottom,
// on the side of the pointer with room, and always inside the window.
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace cb {

struct CanvasBox {
  glm::vec2 lo{0.f}, hi{0.f};
};

struct PreviewMeasure {
  float fontSize = 28.f;  // the size the text is drawn at, in canvas units
  float padding = 14.f;
  float minWidth = 240.f;
  float maxWidth = 760.f;
};

// The box for `text` (lines split at line feeds): its width and height.
glm::vec2 RecipePreviewSize(const std::string& text, const PreviewMeasure& measure);

// The box's bottom-left corner for a pointer at `pointer`, clear of `carried` (the carried piece's
// screen box) when there is one, `gap` away from both, inside `room`.
glm::vec2 PlaceRecipePreview(glm::vec2 pointer, const std::optional<CanvasBox>& carried, glm::vec2 size,
                             glm::vec2 room, float gap);

}  // namespace cb

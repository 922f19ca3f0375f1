/*
 * Draws a chart as child objects of one area. Positions are fractions of that area, set as
 * anchors, so pieces follow it when it is resized, while thicknesses, dot sides and label sizes
 * are fixed lengths. Each shape creates its piece, places it with Span and then gives it an image
 * or text. Clear takes the drawn pieces away before a new chart.
 */
#include "game/chronicle/chart_canvas.h"

#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {

// The size is the anchor span plus `extra`. Equal anchors on an axis leave only `extra` there: a
// rule from x 0 to 1 with thickness 2 is as wide as the area and 2 high.
RectTransform* Span(GameObject* piece, glm::vec2 low, glm::vec2 high, glm::vec2 extra) {
  auto* rect = piece->AddComponent<RectTransform>();
  rect->anchorMin = low;
  rect->anchorMax = high;
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = extra;
  rect->anchoredPosition = {0.f, 0.f};
  return rect;
}

void Paint(GameObject* piece, glm::vec4 color) {
  auto* image = piece->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = false;  // a chart is looked at; the panel's buttons keep the pointer
}

}  // namespace

glm::vec2 ChartCanvas::Size() const {
  const GameObject* area = area_.Get();
  // Zero when the area is gone, so check before dividing by it.
  return area ? RectTransform::RectOf(*area).size : glm::vec2(0.f);
}

void ChartCanvas::Clear() {
  GameObject* area = area_.Get();
  if (!area) return;
  // Works on its own list, so removing pieces cannot disturb the loop.
  std::vector<GameObject*> drawn = area->Children();
  for (GameObject* piece : drawn) {
    // Deactivated first, so the old piece is hidden whether or not its removal takes effect at
    // once.
    piece->SetActive(false);
    Remove(piece);
  }
}

GameObject* ChartCanvas::Piece(const std::string& name) { return App::Current().CreateObject(name, area_.Get()); }

GameObject* ChartCanvas::Box(float x0, float y0, float x1, float y1, glm::vec4 color) {
  GameObject* piece = Piece("Chart Box");
  Span(piece, {x0, y0}, {x1, y1}, {0.f, 0.f});
  Paint(piece, color);
  return piece;
}

GameObject* ChartCanvas::Rule(float x0, float x1, float y, float thickness, glm::vec4 color) {
  GameObject* piece = Piece("Chart Rule");
  Span(piece, {x0, y}, {x1, y}, {0.f, thickness});
  Paint(piece, color);
  return piece;
}

GameObject* ChartCanvas::Dot(float x, float y, float side, glm::vec4 color) {
  GameObject* piece = Piece("Chart Dot");
  Span(piece, {x, y}, {x, y}, {side, side});
  Paint(piece, color);
  return piece;
}

Text* ChartCanvas::Label(const std::string& text, float x, float y, glm::vec2 size, glm::vec2 pivot, float fontSize,
                         TextAnchor align, glm::vec4 color) {
  GameObject* piece = Piece("Chart Label");
  RectTransform* rect = Span(piece, {x, y}, {x, y}, size);
  // Replaces the centre pivot set by Span: with a pivot x of 0 the label's left edge sits on x,
  // with 1 its right edge.
  rect->pivot = pivot;
  auto* label = piece->AddComponent<Text>(text);
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  return label;
}

}  // namespace cb

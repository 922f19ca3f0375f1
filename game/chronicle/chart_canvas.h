#pragma once
// Charts drawn with the interface's own pieces: image rectangles and text labels placed by anchors
// inside one area, so the same chart fills a desktop window or a phone in landscape. Coordinates
// are fractions of the area, (0, 0) its lower-left corner and (1, 1) its upper-right.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace cb {

class GameObject;

class ChartCanvas {
 public:
  explicit ChartCanvas(GameObject* area) : area_(area) {}

  // The area's size in canvas units, for labels that should fit a share of it.
  glm::vec2 Size() const;
  // Takes away everything drawn before (hidden at once, removed at the end of the frame).
  void Clear();
  // A rectangle over [x0, x1] x [y0, y1].
  GameObject* Box(float x0, float y0, float x1, float y1, glm::vec4 color);
  // A horizontal rule at height y from x0 to x1, `thickness` canvas units thick.
  GameObject* Rule(float x0, float x1, float y, float thickness, glm::vec4 color);
  // A square mark of `side` canvas units centred on (x, y).
  GameObject* Dot(float x, float y, float side, glm::vec4 color);
  // A label of `size` canvas units whose `pivot` (fractions of the label) sits on (x, y).
  Text* Label(const std::string& text, float x, float y, glm::vec2 size, glm::vec2 pivot, float fontSize,
              TextAnchor align, glm::vec4 color);

 private:
  GameObject* Piece(const std::string& name);
  Ref<GameObject> area_;
};

}  // namespace cb

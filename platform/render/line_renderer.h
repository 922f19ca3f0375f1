#pragma once
// A polyline drawn as a flat strip. Points are in the object's local space unless useWorldSpace.
// The drawn colour is `color` times the first material's "_Color" (white when there is none).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/renderer.h"

namespace cb {

class LineRenderer : public Behaviour<LineRenderer, Renderer> {
 public:
  LineRenderer() { castShadows = false; }

  std::vector<glm::vec3> points;
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  glm::vec4 color{1.f};

  void SetPositions(std::vector<glm::vec3> p) { points = std::move(p); }
  int positionCount() const { return static_cast<int>(points.size()); }

  glm::vec4 DrawColor() const;
};

}  // namespace cb

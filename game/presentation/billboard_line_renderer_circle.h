#pragma once
// A circle drawn as a closed line in the object's plane, kept facing the camera (range and
// selection rings). An object that already carries a line renderer keeps it as authored.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class LineRenderer;

class BillboardLineRendererCircle : public Behaviour<BillboardLineRendererCircle> {
 public:
  glm::vec4 color{0.f, 0.f, 0.f, 1.f};
  float width = 1.f;  // hundredths of a world unit
  int numSegments = 50;
  float radius = 0.5f;
  Ref<LineRenderer> _lineRenderer;

  // Rebuilds the line from the current fields, replacing whatever line the object had.
  void Reinitialize();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Configure(LineRenderer& line) const;
  void FaceCamera();
};

}  // namespace cb

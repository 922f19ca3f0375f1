#include "game/presentation/billboard_line_renderer_circle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace cb {

void BillboardLineRendererCircle::OnStart() {
  if (LineRenderer* authored = gameObject()->GetComponent<LineRenderer>()) {
    _lineRenderer = authored;
    return;
  }
  LineRenderer* line = gameObject()->AddComponent<LineRenderer>();
  Configure(*line);
  _lineRenderer = line;
}

void BillboardLineRendererCircle::Configure(LineRenderer& line) const {
  line.materials = {Material(Material::kUnlitColorShader, color)};
  line.color = glm::vec4(1.f);
  line.castShadows = false;
  line.useWorldSpace = false;
  line.loop = false;  // the last point repeats the first
  line.startWidth = line.endWidth = width * 0.01f;
  const int segments = std::max(numSegments, 1);
  std::vector<glm::vec3> points;
  points.reserve(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float theta = static_cast<float>(i) * glm::two_pi<float>() / static_cast<float>(segments);
    points.emplace_back(radius * std::cos(theta), radius * std::sin(theta), 0.f);
  }
  line.SetPositions(std::move(points));
}

void BillboardLineRendererCircle::OnUpdate() { FaceCamera(); }

void BillboardLineRendererCircle::FaceCamera() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  Transform& t = transform();
  t.LookAt(camera->transform().Position());
  t.SetRotation(t.Rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
}

void BillboardLineRendererCircle::Reinitialize() {
  // Components cannot be taken off an object, so the current line is rebuilt in place from the
  // current fields: the same result as removing it and adding a fresh one.
  if (LineRenderer* line = _lineRenderer.Get()) {
    line->SetEnabled(true);
    Configure(*line);
  } else {
    OnStart();
  }
  FaceCamera();
}

}  // namespace cb

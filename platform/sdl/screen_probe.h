#pragma once
// Where things landed on the last frame, in screen pixels (top-left origin): each drawn mesh's
// origin, a bare spot of the floor, and the visible labels. Written next to a screenshot so a test
// (or a person) can check the picture against the scene.
#include <string>
#include <vector>

#include "platform/ui/rect.h"

namespace cb {

class App;
class SceneRenderer;

struct ProbedMesh {
  std::string object;
  std::string mesh;
  float x = 0.f, y = 0.f;
  bool underInterface = false;  // a screen-canvas graphic covers the point
  Rect drawn;                   // the bounds of the mesh's projected vertices
};

struct ProbedLabel {
  std::string object;
  std::string text;
  Rect rect;
};

struct ScreenProbe {
  int width = 0, height = 0;
  std::vector<ProbedMesh> meshes;
  bool hasFloorPoint = false;
  float floorX = 0.f, floorY = 0.f;  // on the board, clear of the interface, far from every element
  std::vector<ProbedLabel> labels;
};

ScreenProbe ProbeScreen(App& app, const SceneRenderer& renderer);

}  // namespace cb

#pragma once
// Where things landed on the last frame, in screen pixels (top-left origin): each drawn mesh's
// origin and the rectangle its mesh covers, the interface's drawn rectangles, a bare spot of the
// floor, and the visible labels. Written next to a screenshot so a test (or a person) can check the
// picture against the scene.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/rect.h"

namespace cb {

class App;
class GameObject;
class SceneRenderer;

struct ProbedMesh {
  std::string object;
  std::string mesh;
  float x = 0.f, y = 0.f;
  bool underInterface = false;  // a screen-canvas graphic covers the point
  Rect rect;                    // the screen bounds of the mesh's box as placed
  Rect drawn;                   // the tighter bounds of the mesh's projected vertices (its drawn size)
};

struct ProbedLabel {
  std::string object;
  std::string text;
  Rect rect;
  float pixelSize = 0.f;  // the height its characters are drawn at, in drawable pixels
};

// A graphic of a screen canvas that is drawn (not see-through).
struct ProbedPanel {
  std::string object;
  Rect rect;
};

struct ScreenProbe {
  int width = 0, height = 0;
  std::vector<ProbedMesh> meshes;
  bool hasFloorPoint = false;
  float floorX = 0.f, floorY = 0.f;  // on the board, clear of the interface, far from every element
  std::vector<ProbedLabel> labels;
  std::vector<ProbedPanel> panels;
};

ScreenProbe ProbeScreen(App& app, const SceneRenderer& renderer);

// The screen bounds of the ground rectangle [lo, hi] (world x and z, at height 0) in the
// renderer's last view.
Rect GroundRectOnScreen(const SceneRenderer& renderer, glm::vec2 lo, glm::vec2 hi);

// Where a template (an element kind, never in the scene itself) would be drawn in the renderer's
// last view with its origin at `origin`: the screen bounds of its meshes, raised to the top of its
// child world canvas `labelName` (its name label) when it has one.
Rect TemplateOnScreen(const SceneRenderer& renderer, const GameObject& tmpl, glm::vec3 origin,
                      const std::string& labelName);

}  // namespace cb

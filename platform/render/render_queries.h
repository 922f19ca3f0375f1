#pragma once
// Collects what a frame draws, in flat lists a renderer can batch by mesh key. The items point into
// the scene (mesh key, renderer, animator) and are valid only until the scene changes: gather and
// draw within one Render call.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class App;
class Animator;
class MeshRenderer;
class LineRenderer;

enum AnimationFlags : uint32_t {
  kAnimWalk = 1u << 0,
  kAnimWorking = 1u << 1,
};

struct MeshDrawItem {
  const std::string* mesh = nullptr;
  glm::mat4 world{1.f};
  glm::vec4 baseColor{1.f};     // first material's "_Color"
  glm::vec4 outlineColor{0.f};  // first "_OutlineColor" found; alpha 0 when no material has one
  bool hasOutline = false;
  bool castShadows = true;
  uint32_t animation = 0;       // AnimationFlags of the nearest animator on the object or above it
  float animationTime = 0.f;
  const MeshRenderer* renderer = nullptr;
  const Animator* animator = nullptr;
};

struct LineDrawItem {
  std::vector<glm::vec3> points;  // world space
  glm::vec4 color{1.f};
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool loop = false;
  const LineRenderer* renderer = nullptr;
};

struct DrawList {
  std::vector<MeshDrawItem> meshes;
  std::vector<LineDrawItem> lines;

  void Clear();
  // Groups equal mesh keys next to each other (stable, so the scene order survives inside a group).
  void SortByMesh();
};

class RenderQueries {
 public:
  // Enabled renderers on active, not-removing objects of the loaded and kept scenes (never
  // templates). Reuses the list's storage.
  static void Collect(App& app, DrawList& out);
  static DrawList Collect(App& app);
};

}  // namespace cb

#include "platform/sdl/screen_probe.h"

#include <cfloat>
#include <map>

#include "platform/core/app.h"
#include "platform/core/screen.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queries.h"
#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace cb {
namespace {

bool Project(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2& screen) {
  glm::vec4 clip = viewProjection * glm::vec4(world, 1.f);
  if (clip.w <= 0.f) return false;
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  screen = {(ndc.x + 1.f) * 0.5f * static_cast<float>(Screen::width), (1.f - ndc.y) * 0.5f * static_cast<float>(Screen::height)};
  return ndc.x > -1.f && ndc.x < 1.f && ndc.y > -1.f && ndc.y < 1.f;
}

bool UnderInterface(const std::vector<Rect>& panels, glm::vec2 p) {
  for (const Rect& r : panels)
    if (r.Contains(p)) return true;
  return false;
}

// The screen bounds of every vertex of the item's mesh as the renderer places it (the walk's hop
// and the working swing left out).
Rect DrawnRect(const glm::mat4& viewProjection, const MeshDrawItem& item, std::map<std::string, MeshData>& meshes) {
  auto it = meshes.find(*item.mesh);
  if (it == meshes.end()) it = meshes.emplace(*item.mesh, BuildMesh(*item.mesh)).first;
  const glm::mat4 toClip = viewProjection * PlacedModel(item);
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (const MeshVertex& v : it->second.vertices) {
    glm::vec4 clip = toClip * glm::vec4(v.position, 1.f);
    if (clip.w <= 0.f) continue;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 s{(ndc.x + 1.f) * 0.5f * static_cast<float>(Screen::width), (1.f - ndc.y) * 0.5f * static_cast<float>(Screen::height)};
    low = glm::min(low, s);
    high = glm::max(high, s);
  }
  if (low.x > high.x) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

ScreenProbe ProbeScreen(App& app, const SceneRenderer& renderer) {
  ScreenProbe probe;
  probe.width = Screen::width;
  probe.height = Screen::height;
  const glm::mat4& vp = renderer.viewProjection();
  std::vector<Rect> panels;
  for (Canvas* canvas : CanvasesInDrawOrder(false))
    for (Graphic* g : GraphicsInDrawOrder(*canvas))
      if (g->EffectiveColor().a > 0.05f) panels.push_back(g->ScreenRect());
  DrawList list = RenderQueries::Collect(app);
  std::map<std::string, MeshData> meshes;
  for (const MeshDrawItem& item : list.meshes) {
    glm::vec2 s;
    if (!Project(vp, glm::vec3(item.world[3]), s)) continue;
    probe.meshes.push_back({item.renderer ? item.renderer->gameObject()->name : "", *item.mesh, s.x, s.y,
                            UnderInterface(panels, s), DrawnRect(vp, item, meshes)});
  }
  // A floor spot: the board point whose screen position is farthest from every drawn element.
  if (GameObject* floor = app.FindWithTag("Floor")) {
    glm::vec3 centre = floor->transform().Position();
    float best = -1.f;
    for (int ix = -6; ix <= 6; ++ix)
      for (int iz = -5; iz <= 5; ++iz) {
        glm::vec2 s;
        glm::vec3 p = centre + glm::vec3(static_cast<float>(ix), 0.f, static_cast<float>(iz));
        if (!Project(vp, p, s) || UnderInterface(panels, s)) continue;
        float nearest = FLT_MAX;
        for (const ProbedMesh& m : probe.meshes) {
          if (m.mesh == "floor") continue;
          glm::vec2 d(m.x - s.x, m.y - s.y);
          nearest = std::min(nearest, glm::dot(d, d));
        }
        if (nearest > best) {
          best = nearest;
          probe.hasFloorPoint = true;
          probe.floorX = s.x;
          probe.floorY = s.y;
        }
      }
  }
  for (Canvas* canvas : CanvasesInDrawOrder(false))
    for (Graphic* g : GraphicsInDrawOrder(*canvas))
      if (auto* text = dynamic_cast<Text*>(g); text && !text->text().empty() && text->EffectiveColor().a > 0.05f)
        probe.labels.push_back({text->gameObject()->name, text->text(), text->ScreenRect()});
  return probe;
}

}  // namespace cb

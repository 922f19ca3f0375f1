/*
 * Works out where world points fall on the screen, using the view matrix the renderer last drew
 * with, and gathers the results for checking a picture. The bounds helpers all go through Project
 * and grow a low and a high corner point by point. ProbeScreen depends on its order: panels come
 * first because meshes and floor spots are tested against them, and meshes come before the floor
 * search, which measures its distance from them.
 */
#include "platform/sdl/screen_probe.h"

#include <algorithm>
#include <cfloat>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/app.h"
#include "platform/core/screen.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queries.h"
#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace cb {
namespace {

// True only for a point inside the view. A point past the screen's edge still gets its pixel
// position written, which the bounds helpers use; one behind the camera returns before screen is
// touched.
bool Project(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2& screen) {
  glm::vec4 clip = viewProjection * glm::vec4(world, 1.f);
  if (clip.w <= 0.f) return false;
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // NDC y points up and pixel y down, hence the flip: on an 800x600 screen, ndc (0, 0.5) becomes
  // (400, 150).
  screen = {(ndc.x + 1.f) * 0.5f * static_cast<float>(Screen::width), (1.f - ndc.y) * 0.5f * static_cast<float>(Screen::height)};
  return ndc.x > -1.f && ndc.x < 1.f && ndc.y > -1.f && ndc.y < 1.f;
}

bool UnderInterface(const std::vector<ProbedPanel>& panels, glm::vec2 p) {
  for (const ProbedPanel& panel : panels)
    if (panel.rect.Contains(p)) return true;
  return false;
}

// The screen bounds of a box's eight corners.
Rect BoxOnScreen(const glm::mat4& viewProjection, const glm::mat4& model, glm::vec3 lo, glm::vec3 hi) {
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks one axis: 5 is binary 101, giving hi.x, lo.y and hi.z.
    glm::vec3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    glm::vec2 s;
    // The result is ignored so that corners past the screen's edge still widen the rectangle,
    // which may therefore reach outside the screen.
    Project(viewProjection, glm::vec3(model * glm::vec4(local, 1.f)), s);
    low = glm::min(low, s);
    high = glm::max(high, s);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A mesh's box and its vertices, built once per mesh key.
struct MeshBox {
  glm::vec3 lo{0.f}, hi{0.f};
  std::vector<glm::vec3> points;
};

// The screen bounds of every vertex of a mesh as placed (the walk's hop and the working swing left out).
Rect PointsOnScreen(const glm::mat4& viewProjection, const glm::mat4& model, const std::vector<glm::vec3>& points) {
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (glm::vec3 p : points) {
    glm::vec2 s;
    Project(viewProjection, glm::vec3(model * glm::vec4(p, 1.f)), s);
    low = glm::min(low, s);
    high = glm::max(high, s);
  }
  // With no points the limits are still crossed, so an empty rectangle is returned instead of a
  // huge negative one.
  if (low.x > high.x) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Rect GroundRectOnScreen(const SceneRenderer& renderer, glm::vec2 lo, glm::vec2 hi) {
  // The vec2's y is world z. Both heights are 0, so the eight corners collapse into four.
  return BoxOnScreen(renderer.viewProjection(), glm::mat4(1.f), {lo.x, 0.f, lo.y}, {hi.x, 0.f, hi.y});
}

Rect TemplateOnScreen(const SceneRenderer& renderer, const GameObject& tmpl, glm::vec3 origin,
                      const std::string& labelName) {
  const glm::mat4& vp = renderer.viewProjection();
  // Applied on the left of each child's world matrix, this shifts the whole template at once and
  // keeps the children's offsets.
  const glm::mat4 moved = glm::translate(glm::mat4(1.f), origin - tmpl.transform().Position());
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  auto add = [&](const Rect& r) {
    // An empty rectangle sits at the origin and would drag the bounds to the screen's top left
    // corner.
    if (r.width <= 0.f && r.height <= 0.f) return;
    low = glm::min(low, glm::vec2(r.x, r.y));
    high = glm::max(high, glm::vec2(r.xMax(), r.yMax()));
  };
  for (const MeshRenderer* mesh : tmpl.GetComponentsInChildren<MeshRenderer>()) {
    // A draw item is filled in by hand so that ModelOf places the mesh here as it does for the
    // items in ProbeScreen.
    MeshDrawItem item;
    item.mesh = &mesh->mesh;
    item.world = moved * mesh->transform().LocalToWorld();
    item.renderer = mesh;
    std::vector<glm::vec3> points;
    for (const MeshVertex& v : BuildMesh(mesh->mesh).vertices) points.push_back(v.position);
    add(PointsOnScreen(vp, SceneRenderer::ModelOf(item), points));
  }
  // Without any mesh bounds the result is empty, even if the template has a label.
  if (low.x > high.x) return {};
  if (const GameObject* label = tmpl.FindChild(labelName))
    if (const RectTransform* rect = label->GetComponent<RectTransform>())
      for (const glm::vec3& corner : rect->WorldCorners()) {
        glm::vec2 s;
        Project(vp, glm::vec3(moved * glm::vec4(corner, 1.f)), s);
        // Smaller y is higher on the screen. The label moves the top edge alone and never widens
        // the rectangle.
        low.y = std::min(low.y, s.y);
      }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

ScreenProbe ProbeScreen(App& app, const SceneRenderer& renderer) {
  ScreenProbe probe;
  probe.width = Screen::width;
  probe.height = Screen::height;
  const glm::mat4& vp = renderer.viewProjection();
  for (Canvas* canvas : CanvasesInDrawOrder(false))
    for (Graphic* g : GraphicsInDrawOrder(*canvas))
      if (g->EffectiveColor().a > 0.05f) probe.panels.push_back({g->gameObject()->name, g->ScreenRect()});
  // Pieces sharing a mesh key build it once per probe.
  std::map<std::string, MeshBox> boxes;  // by mesh key
  DrawList list = RenderQueries::Collect(app);
  for (const MeshDrawItem& item : list.meshes) {
    glm::vec2 s;
    // Column 3 of the world matrix is the origin. A mesh whose origin is off the screen is left
    // out, even if part of it shows.
    if (!Project(vp, glm::vec3(item.world[3]), s)) continue;
    auto box = boxes.find(*item.mesh);
    if (box == boxes.end()) {
      MeshData data = BuildMesh(*item.mesh);
      MeshBox made{data.BoundsMin(), data.BoundsMax(), {}};
      for (const MeshVertex& v : data.vertices) made.points.push_back(v.position);
      box = boxes.emplace(*item.mesh, std::move(made)).first;
    }
    const glm::mat4 model = SceneRenderer::ModelOf(item);
    probe.meshes.push_back({item.renderer ? item.renderer->gameObject()->name : "", *item.mesh, s.x, s.y,
                            UnderInterface(probe.panels, s), BoxOnScreen(vp, model, box->second.lo, box->second.hi),
                            PointsOnScreen(vp, model, box->second.points)});
  }
  // A floor spot: the board point whose screen position is farthest from every drawn element.
  if (GameObject* floor = app.FindWithTag("Floor")) {
    glm::vec3 centre = floor->transform().Position();
    // Below any squared distance, so even a spot right on an element can be taken when there is no
    // better one.
    float best = -1.f;
    for (int ix = -6; ix <= 6; ++ix)
      for (int iz = -5; iz <= 5; ++iz) {
        glm::vec2 s;
        glm::vec3 p = centre + glm::vec3(static_cast<float>(ix), 0.f, static_cast<float>(iz));
        if (!Project(vp, p, s) || UnderInterface(probe.panels, s)) continue;
        float nearest = FLT_MAX;
        for (const ProbedMesh& m : probe.meshes) {
          // The floor's own origin is not an obstacle and would push the spot away from the
          // middle.
          if (m.mesh == "floor") continue;
          glm::vec2 d(m.x - s.x, m.y - s.y);
          // Squared distances order the same way as real ones, so no root is needed.
          nearest = std::min(nearest, glm::dot(d, d));
        }
        // The strict comparison keeps the first of equal spots. With no elements nearest stays
        // FLT_MAX, so the first visible, uncovered spot wins.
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
        probe.labels.push_back({text->gameObject()->name, text->text(), text->ScreenRect(),
                                text->DrawnPixelSize(canvas->ScaleFactor())});
  return probe;
}

}  // namespace cb

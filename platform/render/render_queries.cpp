#include "platform/render/render_queries.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace cb {
namespace {

uint32_t FlagsOf(const Animator& animator) {
  uint32_t flags = 0;
  if (animator.GetBool(Animator::kWalk)) flags |= kAnimWalk;
  if (animator.GetBool(Animator::kIsWorking)) flags |= kAnimWorking;
  return flags;
}

void AddMesh(const MeshRenderer& r, const glm::mat4& world, const Animator* animator, DrawList& out) {
  MeshDrawItem& item = out.meshes.emplace_back();
  item.mesh = &r.mesh;
  item.world = world;
  item.castShadows = r.castShadows;
  item.renderer = &r;
  if (!r.materials.empty()) item.baseColor = r.materials.front().color();
  for (const Material& m : r.materials)
    if (m.HasColor(Material::kOutlineColor)) {
      item.outlineColor = m.GetColor(Material::kOutlineColor);
      item.hasOutline = true;
      break;
    }
  if (animator) {
    item.animator = animator;
    item.animation = FlagsOf(*animator);
    item.animationTime = animator->animationTime;
  }
}

void AddLine(const LineRenderer& r, const glm::mat4& world, DrawList& out) {
  LineDrawItem& item = out.lines.emplace_back();
  if (r.useWorldSpace) {
    item.points = r.points;
  } else {
    item.points.reserve(r.points.size());
    for (const glm::vec3& p : r.points) item.points.emplace_back(world * glm::vec4(p, 1.f));
  }
  item.color = r.DrawColor();
  item.startWidth = r.startWidth;
  item.endWidth = r.endWidth;
  item.loop = r.loop;
  item.renderer = &r;
}

// Depth first from the roots, so each world matrix is one multiply and an inactive subtree is
// skipped whole.
void Walk(const GameObject& object, const glm::mat4& parentWorld, const Animator* inherited, DrawList& out) {
  if (!object.activeSelf() || object.IsRemoving()) return;
  glm::mat4 world = parentWorld * object.transform().LocalMatrix();
  const Animator* animator = inherited;
  for (const auto& c : object.Components())
    if (auto* a = dynamic_cast<const Animator*>(c.get()); a && a->enabled()) animator = a;
  for (const auto& c : object.Components()) {
    if (!c->enabled()) continue;
    if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
      AddMesh(*mesh, world, animator, out);
    } else if (auto* line = dynamic_cast<const LineRenderer*>(c.get())) {
      AddLine(*line, world, out);
    }
  }
  for (const GameObject* child : object.Children()) Walk(*child, world, animator, out);
}

}  // namespace

void DrawList::Clear() {
  meshes.clear();
  lines.clear();
}

void DrawList::SortByMesh() {
  std::stable_sort(meshes.begin(), meshes.end(),
                   [](const MeshDrawItem& a, const MeshDrawItem& b) { return *a.mesh < *b.mesh; });
}

void RenderQueries::Collect(App& app, DrawList& out) {
  out.Clear();
  for (Scene* scene : {&app.ActiveScene(), &app.KeptScene()})
    for (const auto& object : scene->Objects())
      if (!object->Parent()) Walk(*object, glm::mat4(1.f), nullptr, out);
}

DrawList RenderQueries::Collect(App& app) {
  DrawList list;
  Collect(app, list);
  return list;
}

}  // namespace cb

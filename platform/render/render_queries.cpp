#include "platform/render/render_queries.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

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

void Animate(MeshDrawItem& item, const Animator& animator) {
  item.animator = &animator;
  item.animation = FlagsOf(animator);
  item.animationTime = animator.animationTime;
}

void AddMesh(const MeshRenderer& r, const glm::mat4& world, const Animator* animator, DrawList& out) {
  MeshDrawItem& item = out.meshes.emplace_back();
  item.mesh = &r.mesh;
  item.world = world;
  item.castShadows = r.castShadows;
  item.renderer = &r;
  if (!r.materials.empty()) {
    const glm::vec4* color = r.materials.front().FindColor(Material::kColor);
    item.baseColor = color ? *color : glm::vec4(1.f);
  }
  for (const Material& m : r.materials)
    if (const glm::vec4* outline = m.FindColor(Material::kOutlineColor)) {
      item.outlineColor = *outline;
      item.hasOutline = true;
      break;
    }
  if (animator) Animate(item, *animator);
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

enum class Kind : uint8_t { kOther, kMesh, kLine, kAnimator };

// What a component is to the walk, decided by a cast once per dynamic type: a failed cast per
// component per frame was most of the walk. A small table in front of the map answers the
// handful of types a board holds without hashing.
Kind KindOf(const Component& c) {
  struct Seen {
    const std::type_info* type = nullptr;
    Kind kind = Kind::kOther;
  };
  thread_local Seen recent[64];
  thread_local std::unordered_map<const std::type_info*, Kind> kinds;
  const std::type_info* type = &typeid(c);
  Seen& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
  if (slot.type == type) return slot.kind;
  auto it = kinds.find(type);
  if (it != kinds.end()) {
    slot = {type, it->second};
    return it->second;
  }
  Kind kind = dynamic_cast<const MeshRenderer*>(&c)   ? Kind::kMesh
              : dynamic_cast<const LineRenderer*>(&c) ? Kind::kLine
              : dynamic_cast<const Animator*>(&c)     ? Kind::kAnimator
                                                      : Kind::kOther;
  kinds.emplace(type, kind);
  slot = {type, kind};
  return kind;
}

// Depth first from the roots, so each world matrix is one multiply and an inactive subtree is
// skipped whole.
void Walk(const GameObject& object, const glm::mat4& parentWorld, const Animator* inherited, DrawList& out) {
  if (!object.activeSelf() || object.IsRemoving()) return;
  glm::mat4 world = parentWorld * object.transform().LocalMatrix();
  // One look at each component: the object's own animator (its last enabled one) may come after
  // its renderers, so theirs is filled in once the object's components are all seen.
  const Animator* own = nullptr;
  const size_t firstMesh = out.meshes.size();
  for (const auto& c : object.Components()) {
    Kind kind = KindOf(*c);
    if (kind == Kind::kOther || !c->enabled()) continue;
    if (kind == Kind::kAnimator) {
      own = static_cast<const Animator*>(c.get());
    } else if (kind == Kind::kMesh) {
      AddMesh(*static_cast<const MeshRenderer*>(c.get()), world, nullptr, out);
    } else {
      AddLine(*static_cast<const LineRenderer*>(c.get()), world, out);
    }
  }
  const Animator* animator = own ? own : inherited;
  if (animator)
    for (size_t i = firstMesh; i < out.meshes.size(); ++i) Animate(out.meshes[i], *animator);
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

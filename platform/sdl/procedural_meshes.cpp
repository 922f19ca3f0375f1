#include "platform/sdl/procedural_meshes.h"

#include <functional>
#include <map>

#include "platform/sdl/mesh_builders.h"

namespace cb {
namespace {

// The board's camera is orthographic and looks down at about 37 degrees (from 16 up and 21 back);
// pieces only turn about the vertical. A face whose normal points further down than this can never
// face that camera whatever way its piece turns: culling would drop it anyway, after its vertices
// were shaded. Faces that turn at most edge-on to it are dropped too: at
// best they show a twentieth of their area, a sliver under a pixel.
bool NeverFacesTheCamera(glm::vec3 faceNormal) {
  const float up = 0.606f, across = 0.795f;  // the direction to the camera: up and towards it
  glm::vec3 n = glm::normalize(faceNormal);
  return up * n.y + across * glm::length(glm::vec2(n.x, n.z)) < 0.05f;
}

// Tiny meshes draw thousands of pieces: keep only the triangles the camera can see, and only the
// vertices they use, plus the lowest one so the mesh keeps its ground (the walk's hop and the
// shader's height shading are measured from it).
void DropUnseenFaces(MeshData& mesh) {
  std::vector<uint32_t> kept;
  kept.reserve(mesh.indices.size());
  // A triangle whose corners all lie in one other convex part is buried in it (a berry's back in
  // its bush, a cut disc's inner side, the top of a leg in the body).
  auto position = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  auto holds = [&](const MeshSolid& solid, glm::vec3 p) {
    constexpr float kOn = 1e-3f;  // touching counts: faces pressed together are both hidden
    for (size_t t = solid.firstIndex; t < solid.endIndex; t += 3) {
      glm::vec3 a = position(t), n = glm::normalize(glm::cross(position(t + 1) - a, position(t + 2) - a));
      if (glm::dot(p - a, n) > kOn) return false;
    }
    return true;
  };
  auto buried = [&](size_t first, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    for (const MeshSolid& solid : mesh.solids) {
      if (first >= solid.firstIndex && first < solid.endIndex) continue;
      if (holds(solid, a) && holds(solid, b) && holds(solid, c)) return true;
    }
    return false;
  };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                    c = mesh.vertices[mesh.indices[i + 2]].position;
    if (NeverFacesTheCamera(glm::cross(b - a, c - a)) || buried(i, a, b, c)) continue;
    kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
  }
  std::vector<int64_t> remap(mesh.vertices.size(), -1);
  size_t lowest = 0;
  for (size_t v = 0; v < mesh.vertices.size(); ++v)
    if (mesh.vertices[v].position.y < mesh.vertices[lowest].position.y) lowest = v;
  std::vector<MeshVertex> vertices;
  auto keep = [&](uint32_t v) {
    if (remap[v] < 0) remap[v] = static_cast<int64_t>(vertices.size()), vertices.push_back(mesh.vertices[v]);
    return static_cast<uint32_t>(remap[v]);
  };
  for (uint32_t& i : kept) i = keep(i);
  if (!mesh.vertices.empty()) keep(static_cast<uint32_t>(lowest));
  mesh.vertices.swap(vertices);
  mesh.indices.swap(kept);
}

// Each builder draws with the ground at y=0; BuildMesh lowers it by half the height to centre it.
// Scenery has no height: it keeps its own origin.
struct Recipe {
  float height;
  std::function<void(MeshData&)> build;
};

const std::map<std::string, Recipe>& Recipes() {
  using namespace meshes;
  static const std::map<std::string, Recipe> recipes = {
      {"villager", {1.4f, Villager}},   {"animal", {0.9f, Animal}},       {"rabbit", {0.75f, Rabbit}},
      {"boar", {0.9f, Boar}},           {"wolf", {1.0f, Wolf}},           {"tree", {2.4f, Tree}},
      {"rock", {1.3f, Rock}},           {"bush", {1.1f, Bush}},           {"sapling", {0.9f, Sapling}},
      {"log", {0.6f, FallenLog}},       {"stone", {0.62f, Stone}},        {"flint", {0.65f, Flint}},
      {"berry", {0.62f, Berry}},        {"mushroom", {0.6f, Mushroom}},   {"wheat", {0.88f, Wheat}},
      {"coin", {0.6f, Nugget}},         {"field", {0.2f, Field}},         {"firewood", {0.56f, Firewood}},
      {"plank", {0.39f, Plank}},        {"brick", {0.57f, Brick}},        {"hide", {0.4f, Hide}},
      {"leather", {0.72f, Leather}},    {"axe", {0.8f, Axe}},             {"pickaxe", {0.9f, Pickaxe}},
      {"basket", {0.66f, Basket}},      {"trap", {0.56f, Trap}},          {"blueprint", {0.8f, Blueprint}},
      {"campfire", {0.5f, Campfire}},   {"workbench", {0.8f, Workbench}}, {"house", {2.f, House}},
      {"tent", {1.2f, Tent}},           {"meat", {0.52f, Meat}},          {"roast", {0.5f, Roast}},
      {"bread", {0.5f, Bread}},         {"stew", {0.62f, Stew}},          {"food", {0.3f, Food}},
      {"floor", {0.f, Floor}},          {"volcano", {0.f, Volcano}},      {"pen", {0.f, Pen}},
      {"puff", {0.f, Puff}},            {"sparkle", {0.f, Sparkle}},
  };
  return recipes;
}

}  // namespace

MeshData BuildMesh(const std::string& key, MeshDetail detail) {
  MeshData mesh;
  mesh.detail = detail;
  auto it = Recipes().find(key);
  if (it == Recipes().end()) {
    mesh.AddBox(meshes::I, meshes::kBase);
    return mesh;
  }
  it->second.build(mesh);
  // Lumpy shapes dip a little below their nominal ground: seat the lowest point exactly.
  float drop = it->second.height > 0.f ? mesh.BoundsMin().y + it->second.height * 0.5f : 0.f;
  for (MeshVertex& v : mesh.vertices) v.position.y -= drop;
  // Scenery (the board, the volcano) is seen from afar at every detail: only pieces shed faces.
  if (detail == MeshDetail::Tiny && it->second.height > 0.f) DropUnseenFaces(mesh);
  return mesh;
}

bool IsKnownMeshKey(const std::string& key) { return Recipes().count(key) != 0; }

float MeshRestDepth(const std::string& key) {
  auto it = Recipes().find(key);
  return it == Recipes().end() ? 0.5f : it->second.height * 0.5f;
}

const std::vector<std::string>& KnownMeshKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& [name, recipe] : Recipes()) k.push_back(name);
    return k;
  }();
  return keys;
}

}  // namespace cb

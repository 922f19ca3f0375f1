#include "platform/sdl/procedural_meshes.h"

#include <functional>
#include <map>

#include "platform/sdl/mesh_builders.h"

namespace cb {
namespace {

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

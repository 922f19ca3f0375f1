#include "platform/sdl/procedural_meshes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

namespace cb {
namespace {

using glm::mat4;
using glm::vec3;

constexpr float kPi = 3.14159265358979f;
const mat4 I(1.f);

mat4 At(float x, float y, float z) { return glm::translate(I, vec3(x, y, z)); }
mat4 Box(float x, float y, float z, float sx, float sy, float sz) { return glm::scale(At(x, y, z), vec3(sx, sy, sz)); }
mat4 Turn(const mat4& m, float degrees, vec3 axis) { return glm::rotate(m, glm::radians(degrees), axis); }
mat4 Ball(float x, float y, float z, float r) { return glm::scale(At(x, y, z), vec3(r)); }
mat4 Ball(float x, float y, float z, vec3 r) { return glm::scale(At(x, y, z), r); }

const PartStyle kBase{0.f, 1.f};
const PartStyle kAccent{1.f, 1.f};
PartStyle Shade(float s, float accent = 0.f) { return {accent, s}; }

// Each builder draws with the ground at y=0; BuildMesh lowers it by half the height to centre it.
struct Recipe {
  float height;
  std::function<void(MeshData&)> build;
};

void Villager(MeshData& m) {
  m.AddCylinder(Box(-0.1f, 0, 0, 0.11f, 0.4f, 0.11f), 1, 1, 8, Shade(0.55f, 1));  // legs
  m.AddCylinder(Box(0.1f, 0, 0, 0.11f, 0.4f, 0.11f), 1, 1, 8, Shade(0.55f, 1));
  m.AddCylinder(Box(0, 0.35f, 0, 1, 0.6f, 1), 0.26f, 0.2f, 12, kAccent);          // tunic
  m.AddSphere(Ball(0, 1.12f, 0, 0.24f), 8, 12, kBase);                              // head
  m.AddSphere(Ball(0, 1.24f, -0.03f, vec3(0.25f, 0.14f, 0.25f)), 6, 12, Shade(0.35f));  // hair
  m.AddSphere(Ball(-0.09f, 1.14f, 0.21f, 0.035f), 4, 6, Shade(0.15f));  // eyes
  m.AddSphere(Ball(0.09f, 1.14f, 0.21f, 0.035f), 4, 6, Shade(0.15f));
  m.AddCylinder(Turn(Box(-0.27f, 0.88f, 0, 0.07f, 0.45f, 0.07f), 180, vec3(0, 0, 1)), 1, 0.8f, 6, Shade(0.85f, 1));
  m.AddCylinder(Turn(Box(0.27f, 0.88f, 0, 0.07f, 0.45f, 0.07f), 180, vec3(0, 0, 1)), 1, 0.8f, 6, Shade(0.85f, 1));
}

void Tree(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 1.1f, 1), 0.17f, 0.12f, 8, kBase);
  m.AddCylinder(Box(0, 0.8f, 0, 1, 0.9f, 1), 0.62f, 0.f, 10, kAccent);
  m.AddCylinder(Box(0, 1.3f, 0, 1, 0.8f, 1), 0.5f, 0.f, 10, Shade(1.1f, 1));
  m.AddCylinder(Box(0, 1.75f, 0, 1, 0.65f, 1), 0.36f, 0.f, 10, Shade(1.2f, 1));
}

void Rock(MeshData& m) {
  m.AddSphere(Ball(0, 0.55f, 0, vec3(0.65f, 0.55f, 0.6f)), 5, 8, kBase, 0.18f, 7);
  m.AddSphere(Ball(0.38f, 0.22f, 0.22f, 0.25f), 3, 6, Shade(0.9f), 0.2f, 11);
}

void Log(MeshData& m) {
  mat4 lying = Turn(At(-0.45f, 0.15f, 0), -90, vec3(0, 0, 1));
  m.AddCylinder(glm::scale(lying, vec3(1, 0.9f, 1)), 0.15f, 0.15f, 10, kBase);
  m.AddCylinder(glm::scale(Turn(At(0.45f, 0.15f, 0), -90, vec3(0, 0, 1)), vec3(1, 0.01f, 1)), 0.12f, 0.12f, 10,
                Shade(1.5f));  // light cut end
  m.AddSphere(Ball(0.1f, 0.31f, 0.02f, vec3(0.1f, 0.04f, 0.08f)), 3, 6, Shade(1.f, 1));  // a leaf tuft
}

void Stone(MeshData& m) { m.AddSphere(Ball(0, 0.25f, 0, vec3(0.28f, 0.22f, 0.25f)), 4, 7, kBase, 0.2f, 3); }

void Bush(MeshData& m) {
  m.AddSphere(Ball(0, 0.45f, 0, 0.48f), 8, 12, kBase);
  m.AddSphere(Ball(0.3f, 0.35f, 0.15f, 0.3f), 6, 10, Shade(1.1f));
  m.AddSphere(Ball(-0.3f, 0.33f, -0.1f, 0.3f), 6, 10, Shade(0.95f));
  const vec3 berries[] = {{0.25f, 0.7f, 0.3f}, {-0.2f, 0.75f, 0.3f}, {0.42f, 0.4f, 0.35f}, {-0.4f, 0.45f, 0.25f},
                          {0.05f, 0.9f, 0.1f}, {0.0f, 0.5f, 0.48f},  {-0.3f, 0.6f, -0.35f}};
  for (vec3 b : berries) m.AddSphere(Ball(b.x, b.y, b.z, 0.08f), 4, 6, kAccent);
}

void Berry(MeshData& m) {
  m.AddSphere(Ball(0, 0.17f, 0, 0.17f), 8, 10, kBase);
  m.AddCylinder(Box(0, 0.3f, 0, 0.03f, 0.08f, 0.03f), 1, 1, 4, Shade(0.4f));
  m.AddSphere(Ball(0.05f, 0.36f, 0, vec3(0.07f, 0.015f, 0.04f)), 3, 5, Shade(0.5f));
}

void Plank(MeshData& m) { m.AddBox(Box(0, 0.075f, 0, 1.f, 0.15f, 0.35f), kBase); }

void Campfire(MeshData& m) {
  for (int i = 0; i < 7; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / 7.f;
    m.AddSphere(Ball(0.38f * std::cos(a), 0.08f, 0.38f * std::sin(a), vec3(0.13f, 0.09f, 0.12f)), 3, 5, kBase, 0.15f,
                static_cast<uint32_t>(i + 2));
  }
  m.AddCylinder(Turn(Box(0, 0.08f, 0, 1, 0.6f, 1), 60, vec3(1, 0, 0)), 0.05f, 0.04f, 6, Shade(0.55f));
  m.AddCylinder(Turn(Box(0, 0.08f, 0, 1, 0.6f, 1), -60, vec3(1, 0, 0)), 0.05f, 0.04f, 6, Shade(0.55f));
  m.AddCylinder(Box(0, 0.05f, 0, 1, 0.45f, 1), 0.2f, 0.f, 8, Shade(1.3f, 1));  // flame
  m.AddCylinder(Box(0.06f, 0.05f, 0.04f, 1, 0.3f, 1), 0.12f, 0.f, 6, Shade(1.6f, 1));
}

void Animal(MeshData& m) {
  for (float x : {-0.17f, 0.17f})
    for (float z : {-0.22f, 0.22f}) m.AddCylinder(Box(x, 0, z, 0.07f, 0.35f, 0.07f), 1, 1, 6, Shade(0.7f));
  m.AddSphere(Ball(0, 0.5f, 0, vec3(0.3f, 0.24f, 0.4f)), 8, 12, kBase);
  m.AddSphere(Ball(0, 0.7f, 0.38f, 0.18f), 6, 10, kBase);
  m.AddSphere(Ball(0, 0.66f, 0.54f, vec3(0.08f, 0.07f, 0.06f)), 4, 6, kAccent);  // snout
  m.AddCylinder(Turn(Box(-0.09f, 0.82f, 0.36f, 1, 0.18f, 1), -15, vec3(0, 0, 1)), 0.05f, 0.f, 5, kAccent);  // ears
  m.AddCylinder(Turn(Box(0.09f, 0.82f, 0.36f, 1, 0.18f, 1), 15, vec3(0, 0, 1)), 0.05f, 0.f, 5, kAccent);
  m.AddSphere(Ball(-0.08f, 0.74f, 0.52f, 0.025f), 3, 5, Shade(0.1f));
  m.AddSphere(Ball(0.08f, 0.74f, 0.52f, 0.025f), 3, 5, Shade(0.1f));
  m.AddSphere(Ball(0, 0.55f, -0.4f, 0.08f), 4, 6, Shade(1.1f, 1));  // tail
}

void Meat(MeshData& m) {
  m.AddSphere(Ball(0, 0.12f, 0, vec3(0.22f, 0.11f, 0.16f)), 6, 10, kBase);
  m.AddCylinder(Turn(Box(0.18f, 0.12f, 0, 1, 0.14f, 1), -90, vec3(0, 0, 1)), 0.04f, 0.04f, 6, Shade(2.f));
}

void House(MeshData& m) {
  m.AddBox(Box(0, 0.6f, 0, 1.6f, 1.2f, 1.5f), kBase);
  // Roof: a prism from two tilted slabs.
  m.AddBox(Turn(Box(0, 1.48f, -0.42f, 1.8f, 0.1f, 1.05f), 35, vec3(1, 0, 0)), kAccent);
  m.AddBox(Turn(Box(0, 1.48f, 0.42f, 1.8f, 0.1f, 1.05f), -35, vec3(1, 0, 0)), kAccent);
  m.AddBox(Box(0, 1.2f, 0, 1.5f, 0.5f, 1.1f), kBase);  // gables under the roof
  m.AddBox(Box(0, 0.38f, 0.76f, 0.38f, 0.76f, 0.04f), Shade(0.45f));  // door
  m.AddBox(Box(-0.5f, 0.75f, 0.76f, 0.3f, 0.28f, 0.04f), Shade(1.7f));  // window
  m.AddBox(Box(0.5f, 0.75f, 0.76f, 0.3f, 0.28f, 0.04f), Shade(1.7f));
  m.AddBox(Box(0.45f, 1.75f, -0.3f, 0.2f, 0.5f, 0.2f), Shade(0.7f, 1));  // chimney
}

void Hide(MeshData& m) { m.AddSphere(Ball(0, 0.05f, 0, vec3(0.35f, 0.04f, 0.25f)), 4, 10, kBase, 0.1f, 5); }

void Workbench(MeshData& m) {
  m.AddBox(Box(0, 0.72f, 0, 1.4f, 0.12f, 0.8f), kBase);
  for (float x : {-0.6f, 0.6f})
    for (float z : {-0.3f, 0.3f}) m.AddBox(Box(x, 0.33f, z, 0.1f, 0.66f, 0.1f), Shade(0.75f));
  m.AddBox(Box(0.3f, 0.82f, 0.1f, 0.3f, 0.08f, 0.12f), Shade(0.6f));
}

void Food(MeshData& m) {
  m.AddSphere(Ball(0, 0.13f, 0, vec3(0.28f, 0.14f, 0.19f)), 6, 12, kBase);
  m.AddSphere(Ball(0, 0.22f, 0, vec3(0.2f, 0.05f, 0.13f)), 4, 10, Shade(1.f, 1));
}

void Tool(MeshData& m) {
  m.AddCylinder(Turn(At(-0.45f, 0.05f, 0), -90, vec3(0, 0, 1)), 0.05f, 0.05f, 6, kBase);
  m.AddBox(Box(0.32f, 0.1f, 0.06f, 0.14f, 0.2f, 0.28f), kAccent);
}

void Brick(MeshData& m) { m.AddBox(Box(0, 0.125f, 0, 0.6f, 0.25f, 0.3f), kBase); }

void Field(MeshData& m) {
  m.AddBox(Box(0, 0.05f, 0, 2.f, 0.1f, 2.f), kBase);
  for (int i = 0; i < 5; ++i) {
    float z = -0.8f + 0.4f * static_cast<float>(i);
    m.AddBox(Box(0, 0.13f, z, 1.8f, 0.08f, 0.16f), Shade(0.8f));
    if (m.detail == MeshDetail::Tiny) {
      // Far off, a row of sprouts reads as one green ridge along its furrow.
      m.AddCylinder(glm::scale(Turn(At(0.85f, 0.19f, z), 90, vec3(0, 0, 1)), vec3(2.6f, 1.7f, 1)), 0.05f, 0.05f, 3,
                    kAccent);
      continue;
    }
    for (int j = 0; j < 6; ++j)
      m.AddCylinder(Box(-0.75f + 0.3f * static_cast<float>(j), 0.15f, z, 1, 0.25f, 1), 0.05f, 0.f, 4, kAccent);
  }
}

void Wheat(MeshData& m) {
  for (float x : {-0.06f, 0.06f}) {
    m.AddCylinder(Box(x, 0, 0, 0.015f, 0.6f, 0.015f), 1, 1, 4, Shade(0.9f));
    m.AddSphere(Ball(x, 0.68f, 0, vec3(0.05f, 0.12f, 0.05f)), 4, 6, Shade(1.1f));
  }
}

void Sapling(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 0.03f, 0.35f, 0.03f), 1, 1, 5, Shade(0.55f));
  m.AddSphere(Ball(0.07f, 0.38f, 0, vec3(0.1f, 0.04f, 0.06f)), 3, 6, kBase);
  m.AddSphere(Ball(-0.07f, 0.45f, 0, vec3(0.1f, 0.04f, 0.06f)), 3, 6, kBase);
  m.AddSphere(Ball(0, 0.56f, 0, vec3(0.07f, 0.05f, 0.07f)), 3, 6, Shade(1.15f));
}

void Blueprint(MeshData& m) {
  m.AddBox(Box(0, 0.025f, 0, 1.f, 0.05f, 0.7f), kBase);
  m.AddBox(Box(0, 0.052f, 0, 0.8f, 0.006f, 0.02f), kAccent);  // drawn lines
  m.AddBox(Box(0, 0.052f, 0, 0.02f, 0.006f, 0.5f), kAccent);
  m.AddBox(Box(0.2f, 0.052f, 0.1f, 0.3f, 0.006f, 0.02f), kAccent);
  m.AddBox(Box(-0.25f, 0.052f, -0.15f, 0.02f, 0.006f, 0.25f), kAccent);
}

void Basket(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.4f, 1), 0.24f, 0.3f, 12, kBase);
  m.AddRing(At(0, 0.4f, 0), 0.27f, 0.31f, 12, Shade(0.8f));
  m.AddCylinder(Box(0, 0.3f, 0, 1, 0.02f, 1), 0.25f, 0.25f, 10, Shade(0.5f));  // dark inside
}

void Coin(MeshData& m) { m.AddSphere(Ball(0, 0.17f, 0, vec3(0.18f, 0.15f, 0.16f)), 4, 7, kBase, 0.15f, 9); }

void Trap(MeshData& m) {
  m.AddBox(Box(0, 0.03f, 0, 0.8f, 0.06f, 0.8f), kBase);
  m.AddRing(At(0, 0.07f, 0), 0.25f, 0.32f, 16, kAccent);
  // A cage of sticks over the jaws.
  for (float x : {-0.35f, 0.35f}) m.AddBox(Box(x, 0.2f, 0, 0.05f, 0.4f, 0.05f), Shade(0.8f));
  m.AddBox(Box(0, 0.38f, 0, 0.75f, 0.05f, 0.05f), Shade(0.8f));
  for (int i = 0; i < 8; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / 8.f;
    m.AddCylinder(glm::scale(At(0.3f * std::cos(a), 0.06f, 0.3f * std::sin(a)), vec3(1, 0.14f, 1)), 0.03f, 0.f, 4, kAccent);
  }
}

void Tent(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 1.2f, 1), 0.8f, 0.f, 6, kBase);
  m.AddCylinder(Box(0, 0, 0, 1, 0.55f, 1), 0.35f, 0.26f, 6, Shade(0.35f));
  m.AddCylinder(Box(0, 1.1f, 0, 1, 0.25f, 1), 0.03f, 0.03f, 4, Shade(0.5f));
}

void Mushroom(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.2f, 1), 0.06f, 0.05f, 8, kBase);
  m.AddSphere(Ball(0, 0.2f, 0, vec3(0.17f, 0.13f, 0.17f)), 6, 10, kAccent);
  m.AddSphere(Ball(0.07f, 0.3f, 0.05f, 0.03f), 3, 5, Shade(1.3f));
}

void Floor(MeshData& m) {
  // A unit board: the grass top at y=0 with a raised earthen rim and a deeper soil slab.
  m.AddBox(Box(0, -0.5f, 0, 1.f, 1.f, 1.f), Shade(1.f));
  m.AddBox(Box(0, -0.55f, 0, 1.02f, 1.f, 1.02f), Shade(0.55f, 1));
}

void Volcano(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.55f, 1), 1.6f, 0.95f, 14, kBase);
  m.AddCylinder(Box(0, 0.55f, 0, 1, 0.65f, 1), 0.95f, 0.55f, 14, Shade(0.85f));
  m.AddCylinder(Box(0, 1.2f, 0, 1, 0.02f, 1), 0.45f, 0.45f, 14, Shade(1.4f, 1));  // glowing crater
  m.AddRing(At(0, 1.2f, 0), 0.45f, 0.55f, 14, Shade(0.6f));
  const vec3 rocks[] = {{1.3f, 0.2f, 0.5f}, {-1.2f, 0.2f, 0.7f}, {0.2f, 0.2f, -1.45f}};
  for (vec3 r : rocks) m.AddSphere(Ball(r.x, r.y, r.z, 0.22f), 3, 6, Shade(0.7f), 0.2f, 4);
}

// The animal farm: a 3x3 straw yard on an earthen bed inside a low fence of posts and two rails,
// open on the +z side for a gate. Scenery at world size (base at y=0): wood in the accent colour.
void Pen(MeshData& m) {
  constexpr float kHalf = 1.45f, kGate = 0.45f, kRailLength = 2.f * kHalf;
  m.AddBox(Box(0, 0.02f, 0, 3.1f, 0.04f, 3.1f), Shade(0.6f));    // earthen bed showing as a rim
  m.AddBox(Box(0, 0.03f, 0, 2.9f, 0.06f, 2.9f), kBase);           // straw
  m.AddBox(Box(0.55f, 0.061f, -0.4f, 0.7f, 0.01f, 0.5f), Shade(0.9f));  // trodden patches
  m.AddBox(Box(-0.6f, 0.061f, 0.55f, 0.5f, 0.01f, 0.6f), Shade(0.92f));
  const PartStyle wood = Shade(0.9f, 1), rail = Shade(1.05f, 1);
  auto post = [&](float x, float z, float height) { m.AddBox(Box(x, height * 0.5f, z, 0.1f, height, 0.1f), wood); };
  for (float t : {-kHalf, -kHalf / 2.f, 0.f, kHalf / 2.f, kHalf}) {
    post(t, kHalf, 0.55f);                                   // back
    if (t != -kHalf && t != kHalf) {
      post(-kHalf, t, 0.55f);                                // sides (corners once)
      post(kHalf, t, 0.55f);
    }
  }
  for (float x : {-kHalf, kHalf}) post(x, -kHalf, 0.55f);    // front corners
  for (float x : {-kGate, kGate}) post(x, -kHalf, 0.68f);    // taller gate posts
  for (float y : {0.22f, 0.44f}) {
    m.AddBox(Box(0, y, kHalf, kRailLength, 0.06f, 0.04f), rail);
    m.AddBox(Box(-kHalf, y, 0, 0.04f, 0.06f, kRailLength), rail);
    m.AddBox(Box(kHalf, y, 0, 0.04f, 0.06f, kRailLength), rail);
    float front = kHalf - kGate;  // each side of the gate
    m.AddBox(Box(-(kGate + front * 0.5f), y, -kHalf, front, 0.06f, 0.04f), rail);
    m.AddBox(Box(kGate + front * 0.5f, y, -kHalf, front, 0.06f, 0.04f), rail);
  }
}

const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"villager", {1.4f, Villager}}, {"tree", {2.4f, Tree}},       {"rock", {1.3f, Rock}},
      {"log", {0.3f, Log}},           {"stone", {0.5f, Stone}},     {"bush", {1.1f, Bush}},
      {"berry", {0.35f, Berry}},      {"plank", {0.15f, Plank}},    {"campfire", {0.5f, Campfire}},
      {"animal", {0.9f, Animal}},     {"meat", {0.25f, Meat}},      {"house", {2.f, House}},
      {"hide", {0.1f, Hide}},         {"workbench", {0.8f, Workbench}}, {"food", {0.3f, Food}},
      {"tool", {0.2f, Tool}},         {"brick", {0.25f, Brick}},    {"field", {0.2f, Field}},
      {"wheat", {0.8f, Wheat}},       {"sapling", {0.6f, Sapling}}, {"blueprint", {0.05f, Blueprint}},
      {"basket", {0.5f, Basket}},     {"coin", {0.35f, Coin}},      {"trap", {0.4f, Trap}},
      {"tent", {1.2f, Tent}},         {"mushroom", {0.35f, Mushroom}},
      {"floor", {0.f, Floor}},        {"volcano", {0.f, Volcano}},  {"pen", {0.f, Pen}},
  };
  return recipes;
}

}  // namespace

MeshData BuildMesh(const std::string& key, MeshDetail detail) {
  MeshData mesh;
  mesh.detail = detail;
  auto it = Recipes().find(key);
  if (it == Recipes().end()) {
    mesh.AddBox(I, kBase);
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

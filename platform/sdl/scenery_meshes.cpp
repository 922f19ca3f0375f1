// The board itself, the volcano, the animal farm, and the short effects drawn over the board.
#include <cmath>

#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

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

// A puff of dust about a unit across, centred on its origin: a ring of little clouds with a bigger
// one rising from the middle along +z (the puff is placed lying, turned so +z points up).
void Puff(MeshData& m) {
  constexpr int kClouds = 6;
  for (int i = 0; i < kClouds; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / kClouds;
    m.AddSphere(Ball(0.36f * std::cos(a), 0.36f * std::sin(a), 0.f, 0.17f + 0.03f * static_cast<float>(i % 2)), 4, 6,
                Shade(i % 2 ? 1.f : 0.9f));
  }
  m.AddSphere(Ball(0, 0, 0.18f, vec3(0.26f, 0.26f, 0.22f)), 5, 7, Shade(1.08f));
  m.AddSphere(Ball(0.08f, -0.04f, 0.4f, 0.15f), 4, 6, Shade(1.15f, 1));
}

// A finished recipe's flourish, about a unit across on y=0: a ring of sparks (the base colour)
// around a four-pointed star of light (the accent).
void Sparkle(MeshData& m) {
  constexpr int kSparks = 8;
  for (int i = 0; i < kSparks; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / kSparks;
    float lift = 0.12f * static_cast<float>(i % 3);
    m.AddSphere(Ball(0.5f * std::cos(a), 0.15f + lift, 0.5f * std::sin(a), vec3(0.07f, 0.14f, 0.07f)), 3, 4,
                Shade(1.f + 0.15f * static_cast<float>(i % 2)));
  }
  m.AddSphere(Ball(0, 0.45f, 0, vec3(0.07f, 0.28f, 0.07f)), 3, 4, kAccent);
  m.AddSphere(Ball(0, 0.45f, 0, vec3(0.28f, 0.07f, 0.07f)), 3, 4, kAccent);
  m.AddSphere(Ball(0, 0.45f, 0, vec3(0.07f, 0.07f, 0.2f)), 3, 4, Shade(0.9f, 1));
}

}  // namespace cb::meshes

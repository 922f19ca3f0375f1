// What the village makes: materials, tools and the blueprint.
#include <cmath>

#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

// Three split logs, two below and one on top, lying toward the viewer so their pale cut ends show.
void Firewood(MeshData& m) {
  constexpr float r = 0.15f, length = 0.95f;
  const glm::vec2 logs[] = {{-0.16f, r}, {0.16f, r}, {0.f, r + 0.254f}};  // (x, y)
  float shade = 1.f;
  for (glm::vec2 at : logs) {
    float z0 = -length * 0.5f + 0.04f * at.x / 0.16f;
    m.AddCylinder(LyingZ(at.x, at.y, z0, length), r, r, 8, Shade(shade));
    for (float z : {z0 - 0.005f, z0 + length - 0.005f}) {
      m.AddCylinder(LyingZ(at.x, at.y, z, 0.01f), r * 0.82f, r * 0.82f, 8, Shade(1.65f));
      m.AddCylinder(LyingZ(at.x, at.y, z - 0.002f, 0.014f), r * 0.3f, r * 0.3f, 6, Shade(1.2f));  // the heart
    }
    shade = shade > 1.f ? 0.9f : 1.08f;
  }
}

// Sawn boards stacked three, two and one.
void Plank(MeshData& m) {
  constexpr float h = 0.13f;
  struct Board {
    float x, y, z;
  };
  const Board boards[] = {{0.f, 0.f, -0.26f}, {0.04f, 0.f, 0.f},   {-0.03f, 0.f, 0.26f},
                          {0.02f, h, -0.13f}, {-0.04f, h, 0.13f}, {0.f, 2.f * h, 0.f}};
  float shade = 1.f;
  for (const Board& b : boards) {
    m.AddBox(Box(b.x, b.y + h * 0.5f, b.z, 1.04f, h * 0.92f, 0.25f), Shade(shade));
    shade = shade > 1.f ? 0.9f : shade + 0.1f;
  }
}

// Fired bricks stacked four, two and one.
void Brick(MeshData& m) {
  constexpr float h = 0.19f, w = 0.34f, d = 0.25f;
  float shade = 1.f;
  auto brick = [&](float x, float y, float z) {
    m.AddBox(Box(x, y + h * 0.5f, z, w, h * 0.92f, d), Shade(shade));
    shade = shade > 1.f ? 0.88f : shade + 0.12f;
  };
  for (float x : {-0.18f, 0.18f})
    for (float z : {-0.14f, 0.14f}) brick(x, 0, z);
  brick(-0.18f, h, 0.f);
  brick(0.18f, h, 0.02f);
  brick(0.f, 2.f * h, 0.01f);
}

// A pelt in a heap: a furry mound with the legs and tail spread out, pale underside (the accent).
void Hide(MeshData& m) {
  m.AddSphere(Ball(0, 0.05f, 0, vec3(0.36f, 0.05f, 0.3f)), 3, 8, kAccent, 0.12f, 5);  // the spread skin
  m.AddSphere(Ball(0.02f, 0.15f, 0.02f, vec3(0.28f, 0.14f, 0.24f)), 5, 8, kBase, 0.12f, 7);
  m.AddSphere(Ball(-0.06f, 0.28f, -0.02f, vec3(0.16f, 0.1f, 0.15f)), 4, 7, Shade(1.12f), 0.12f, 9);
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f})
      m.AddSphere(Turn(At(x * 0.33f, 0.03f, z * 0.27f), x * z * 35.f, vec3(0, 1, 0)) *
                      glm::scale(I, vec3(0.1f, 0.025f, 0.05f)),
                  3, 5, Shade(0.9f));  // legs
  m.AddCylinder(Tilted(0, 0.04f, 0.3f, 80, vec3(1, 0, 0), 1, 0.14f, 1), 0.04f, 0.f, 5, Shade(0.8f));  // tail
}

// Tanned leather rolled up and standing on end, tied with two straps (the accent), its loose end out.
void Leather(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.7f, 1), 0.2f, 0.2f, 10, kBase);
  m.AddRing(At(0, 0.701f, 0), 0.1f, 0.14f, 10, Shade(0.6f));  // the roll's spiral seen from above
  for (float y : {0.16f, 0.5f}) m.AddCylinder(Box(0, y, 0, 1, 0.06f, 1), 0.215f, 0.215f, 10, kAccent);
  m.AddBox(Tilted(0.16f, 0.2f, -0.2f, 20, vec3(1, 0, 0), 0.22f, 0.4f, 0.02f), Shade(1.1f));
}

// An axe left in a chopping block: the grey head (the accent) bitten into the wood, its haft up.
void Axe(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.3f, 1), 0.26f, 0.24f, 9, Shade(0.75f));  // the block
  m.AddCylinder(Box(0, 0.3f, 0, 1, 0.01f, 1), 0.21f, 0.21f, 9, Shade(1.45f));  // its cut face
  glm::mat4 haft = Turn(At(0.02f, 0.36f, -0.02f), -32, vec3(0, 0, 1));
  m.AddCylinder(haft * glm::scale(I, vec3(1, 0.5f, 1)), 0.045f, 0.04f, 6, kBase);
  m.AddBox(haft * Box(-0.08f, 0.0f, 0, 0.22f, 0.18f, 0.07f), kAccent);          // the head
  m.AddBox(haft * Box(-0.2f, 0.0f, 0, 0.04f, 0.24f, 0.065f), Shade(1.35f, 1));  // its edge
}

// A pickaxe standing in a heap of rubble: the haft up, the two-pointed head (the accent) across its top.
void Pickaxe(MeshData& m) {
  m.AddSphere(Ball(0, 0.04f, 0, vec3(0.2f, 0.07f, 0.16f)), 3, 6, Shade(0.55f, 1), 0.2f, 31);
  glm::mat4 haft = Turn(At(0, 0, 0), 8, vec3(0, 0, 1));
  m.AddCylinder(haft * glm::scale(I, vec3(1, 0.82f, 1)), 0.035f, 0.03f, 6, kBase);
  glm::mat4 head = haft * At(0, 0.78f, 0);
  m.AddBox(head * Box(0, 0, 0, 0.12f, 0.13f, 0.11f), Shade(0.85f, 1));
  for (float side : {-1.f, 1.f})
    m.AddCylinder(Turn(head, side * -102.f, vec3(0, 0, 1)) * glm::scale(I, vec3(1, 0.34f, 1)), 0.065f, 0.f, 5,
                  kAccent);  // the picks, curving down a little
}

// A woven basket with a handle.
void Basket(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.4f, 1), 0.26f, 0.33f, 10, kBase);
  m.AddRing(At(0, 0.4f, 0), 0.29f, 0.35f, 10, Shade(0.8f));
  m.AddCylinder(Box(0, 0.3f, 0, 1, 0.02f, 1), 0.28f, 0.28f, 10, Shade(0.45f));  // dark inside
  m.AddCylinder(Box(0, 0.15f, 0, 1, 0.04f, 1), 0.295f, 0.295f, 10, Shade(0.8f));  // a woven band
  constexpr int kPieces = 6;
  for (int i = 0; i < kPieces; ++i) {  // the handle: an arch over the top along x
    float a0 = kPi * static_cast<float>(i) / kPieces, a1 = kPi * static_cast<float>(i + 1) / kPieces;
    glm::vec3 p0(0.3f * std::cos(a0), 0.4f + 0.26f * std::sin(a0), 0), p1(0.3f * std::cos(a1), 0.4f + 0.26f * std::sin(a1), 0);
    glm::vec3 d = p1 - p0;
    float angle = std::atan2(-d.x, d.y);
    m.AddCylinder(glm::scale(Turn(glm::translate(I, p0), glm::degrees(angle), vec3(0, 0, 1)), vec3(1, glm::length(d), 1)),
                  0.04f, 0.04f, 4, Shade(0.85f));
  }
}

// A cage of sticks over a sprung ring of teeth (the accent).
void Trap(MeshData& m) {
  m.AddBox(Box(0, 0.03f, 0, 0.9f, 0.06f, 0.9f), kBase);
  m.AddRing(At(0, 0.065f, 0), 0.24f, 0.31f, 12, kAccent);
  for (int i = 0; i < 8; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / 8.f;
    m.AddCylinder(glm::scale(At(0.28f * std::cos(a), 0.06f, 0.28f * std::sin(a)), vec3(1, 0.12f, 1)), 0.03f, 0.f, 4,
                  kAccent);
  }
  const PartStyle stick = Shade(0.8f);
  for (float x : {-0.4f, 0.4f})
    for (float z : {-0.4f, 0.4f}) m.AddBox(Box(x, 0.3f, z, 0.06f, 0.5f, 0.06f), stick);
  for (float z : {-0.4f, 0.4f}) m.AddBox(Box(0, 0.53f, z, 0.86f, 0.05f, 0.05f), stick);
  for (float x : {-0.4f, 0.f, 0.4f}) m.AddBox(Box(x, 0.53f, 0, 0.05f, 0.05f, 0.86f), stick);
  if (m.detail != MeshDetail::Tiny)  // hairlines from afar
    for (float x : {-0.2f, 0.2f}) m.AddBox(Box(x, 0.3f, -0.4f, 0.035f, 0.46f, 0.035f), stick);  // front bars
}

// A blue sheet pinned to a drawing board that leans back on a stand, lines drawn in the accent.
void Blueprint(MeshData& m) {
  glm::mat4 board = Turn(At(0, 0.14f, 0.05f), 24, vec3(1, 0, 0));  // leaning its top away from the viewer
  m.AddBox(board * Box(0, 0.3f, 0, 0.86f, 0.6f, 0.04f), kBase);
  m.AddCylinder(board * glm::scale(Turn(At(-0.44f, 0.61f, -0.01f), -90, kAlongX), vec3(1, 0.88f, 1)), 0.035f, 0.035f,
                6, Shade(1.25f));  // the sheet's rolled top
  const float z = -0.023f;
  m.AddBox(board * Box(0, 0.3f, z, 0.7f, 0.02f, 0.005f), kAccent);
  m.AddBox(board * Box(0, 0.3f, z, 0.02f, 0.46f, 0.005f), kAccent);
  m.AddBox(board * Box(-0.18f, 0.44f, z, 0.3f, 0.02f, 0.005f), kAccent);
  m.AddBox(board * Box(0.2f, 0.16f, z, 0.02f, 0.2f, 0.005f), kAccent);
  m.AddBox(board * Box(0.22f, 0.46f, z, 0.16f, 0.12f, 0.005f), kAccent);  // a drawn window
  for (float x : {-0.36f, 0.36f}) m.AddBox(Box(x, 0.1f, -0.05f, 0.05f, 0.22f, 0.05f), Shade(0.45f));  // front feet
  m.AddBox(Tilted(0, 0.3f, 0.22f, -28, vec3(1, 0, 0), 0.05f, 0.62f, 0.05f), Shade(0.45f));  // the back leg
}

}  // namespace cb::meshes

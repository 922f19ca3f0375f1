// What grows on the board and what is gathered from it.
#include <cmath>

#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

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

void Bush(MeshData& m) {
  m.AddSphere(Ball(0, 0.45f, 0, 0.48f), 8, 12, kBase);
  m.AddSphere(Ball(0.3f, 0.35f, 0.15f, 0.3f), 6, 10, Shade(1.1f));
  m.AddSphere(Ball(-0.3f, 0.33f, -0.1f, 0.3f), 6, 10, Shade(0.95f));
  const vec3 berries[] = {{0.25f, 0.7f, 0.3f}, {-0.2f, 0.75f, 0.3f}, {0.42f, 0.4f, 0.35f}, {-0.4f, 0.45f, 0.25f},
                          {0.05f, 0.9f, 0.1f}, {0.0f, 0.5f, 0.48f},  {-0.3f, 0.6f, -0.35f}};
  for (vec3 b : berries) m.AddSphere(Ball(b.x, b.y, b.z, 0.08f), 4, 6, kAccent);
}

// A young tree in a mound of earth: a thin stem (the accent) under three tufts of leaves.
void Sapling(MeshData& m) {
  m.AddSphere(Ball(0, 0.03f, 0, vec3(0.22f, 0.08f, 0.2f)), 3, 7, Shade(0.45f, 1), 0.15f, 5);  // earth
  m.AddCylinder(Box(0, 0, 0, 1, 0.62f, 1), 0.045f, 0.03f, 6, kAccent);
  m.AddCylinder(Tilted(0.02f, 0.36f, 0, -40, vec3(0, 0, 1), 1, 0.2f, 1), 0.025f, 0.015f, 4, kAccent);
  m.AddSphere(Ball(0.17f, 0.52f, 0.02f, vec3(0.13f, 0.1f, 0.12f)), 5, 7, Shade(0.95f));
  m.AddSphere(Ball(-0.1f, 0.62f, -0.02f, vec3(0.14f, 0.11f, 0.13f)), 5, 7, kBase);
  m.AddSphere(Ball(0.02f, 0.78f, 0.01f, vec3(0.13f, 0.12f, 0.12f)), 5, 7, Shade(1.15f));
}

// One thick trunk on its side with moss on top (the accent) and a broken branch.
void FallenLog(MeshData& m) {
  m.AddCylinder(LyingX(-0.85f, 0.28f, 0, 1.7f), 0.28f, 0.26f, 10, kBase);
  for (float x : {-0.855f, 0.845f})
    m.AddCylinder(LyingX(x, 0.28f, 0, 0.01f), 0.22f, 0.22f, 10, Shade(1.55f));  // light cut ends
  m.AddSphere(Ball(-0.25f, 0.52f, 0.02f, vec3(0.32f, 0.08f, 0.16f)), 4, 8, kAccent);
  m.AddSphere(Ball(0.45f, 0.5f, -0.06f, vec3(0.2f, 0.07f, 0.13f)), 4, 7, Shade(1.15f, 1));
  m.AddCylinder(Tilted(0.15f, 0.3f, -0.22f, -55, vec3(1, 0, 0), 1, 0.35f, 1), 0.07f, 0.05f, 6, Shade(0.85f));
}

// A pile of three cobbles: stone to build with, paler and smaller than a rock.
void Stone(MeshData& m) {
  m.AddSphere(Ball(-0.16f, 0.17f, -0.05f, vec3(0.19f, 0.17f, 0.18f)), 4, 7, kBase, 0.18f, 3);
  m.AddSphere(Ball(0.17f, 0.16f, -0.04f, vec3(0.18f, 0.16f, 0.17f)), 4, 7, Shade(0.92f), 0.18f, 8);
  m.AddSphere(Ball(0.01f, 0.16f, 0.16f, vec3(0.17f, 0.15f, 0.16f)), 4, 7, Shade(0.85f), 0.18f, 13);
  m.AddSphere(Ball(0.0f, 0.44f, 0.02f, vec3(0.17f, 0.15f, 0.16f)), 4, 7, Shade(1.08f), 0.18f, 21);
}

// Dark knapped shards standing on end: sharp points and pale flaked faces.
void Flint(MeshData& m) {
  m.AddSphere(Turn(At(-0.04f, 0.32f, 0), 14, vec3(0, 0, 1)) * glm::scale(I, vec3(0.15f, 0.32f, 0.12f)), 3, 5, kBase,
              0.22f, 17);
  m.AddSphere(Turn(At(0.17f, 0.18f, 0.03f), -24, vec3(0, 0, 1)) * glm::scale(I, vec3(0.1f, 0.19f, 0.09f)), 3, 4,
              Shade(1.25f), 0.2f, 23);
  m.AddSphere(Ball(-0.2f, 0.07f, 0.05f, vec3(0.09f, 0.07f, 0.08f)), 3, 4, Shade(1.7f), 0.25f, 29);  // a flake
}

// A bunch of berries on a stem with one leaf (the accent).
void Berry(MeshData& m) {
  const vec3 berries[] = {{-0.13f, 0.15f, -0.06f}, {0.13f, 0.15f, -0.05f}, {0.f, 0.15f, 0.13f}, {0.f, 0.38f, 0.02f}};
  float shade = 1.f;
  for (vec3 b : berries) {
    m.AddSphere(Ball(b.x, b.y, b.z, 0.15f), 6, 8, Shade(shade));
    shade = shade > 1.f ? 0.92f : 1.1f;
  }
  m.AddCylinder(Box(0, 0.5f, 0.02f, 0.025f, 0.11f, 0.025f), 1, 1, 4, Shade(0.35f));
  m.AddSphere(Turn(At(0.1f, 0.58f, 0.02f), -25, vec3(0, 0, 1)) * glm::scale(I, vec3(0.12f, 0.025f, 0.07f)), 3, 6,
              kAccent);
}

// Three mushrooms of different sizes: pale stems (the base colour) under red caps with pale spots.
void Mushroom(MeshData& m) {
  struct Cap {
    float x, z, stem, radius;
  };
  for (Cap c : {Cap{-0.03f, 0.f, 0.4f, 0.21f}, Cap{0.17f, -0.12f, 0.22f, 0.12f}, Cap{-0.17f, 0.13f, 0.15f, 0.09f}}) {
    m.AddCylinder(Box(c.x, 0, c.z, 1, c.stem, 1), c.radius * 0.38f, c.radius * 0.3f, 6, kBase);
    m.AddSphere(Ball(c.x, c.stem, c.z, vec3(c.radius, c.radius * 0.62f, c.radius)), 5, 8, kAccent);
  }
  m.AddSphere(Ball(0.06f, 0.5f, -0.08f, 0.035f), 3, 5, kBase);  // spots
  m.AddSphere(Ball(-0.12f, 0.48f, -0.05f, 0.03f), 3, 5, kBase);
  m.AddSphere(Ball(0.0f, 0.53f, 0.08f, 0.03f), 3, 5, kBase);
}

// From afar the sheaf's stalks blur into two straw cones meeting at the band, under five ears.
void TinyWheat(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.38f, 1), 0.13f, 0.035f, 5, Shade(0.85f));
  m.AddCylinder(Box(0, 0.38f, 0, 1, 0.3f, 1), 0.035f, 0.14f, 5, Shade(0.9f));
  constexpr int kEars = 5;
  for (int i = 0; i < kEars; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / kEars;
    glm::mat4 up = Turn(At(0.03f * std::cos(a), 0.38f, 0.03f * std::sin(a)), -16.f * std::cos(a), vec3(0, 0, 1)) *
                   Turn(I, 16.f * std::sin(a), vec3(1, 0, 0));
    m.AddSphere(up * glm::scale(glm::translate(I, vec3(0, 0.38f, 0)), vec3(0.045f, 0.1f, 0.045f)), 4, 5,
                Shade(1.1f + 0.05f * static_cast<float>(i % 2)));
  }
  m.AddCylinder(Box(0, 0.34f, 0, 1, 0.07f, 1), 0.07f, 0.07f, 8, Shade(0.55f));  // the band
}

// A sheaf: stalks tied in the middle, splaying out below and fanning into ears above.
void Wheat(MeshData& m) {
  if (m.detail == MeshDetail::Tiny) return TinyWheat(m);
  constexpr int kStalks = 7;
  for (int i = 0; i < kStalks; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / kStalks;
    float dx = std::cos(a), dz = std::sin(a);
    // Two straight pieces meeting at the band, each leaning out from it.
    m.AddCylinder(Turn(At(0.03f * dx, 0.38f, 0.03f * dz), 180.f + 14.f * dx, vec3(0, 0, 1)) *
                      Turn(I, 14.f * dz, vec3(1, 0, 0)) * glm::scale(I, vec3(1, 0.39f, 1)),
                  0.018f, 0.018f, 4, Shade(0.85f));
    glm::mat4 up = Turn(At(0.03f * dx, 0.38f, 0.03f * dz), -16.f * dx, vec3(0, 0, 1)) * Turn(I, 16.f * dz, vec3(1, 0, 0));
    m.AddCylinder(up * glm::scale(I, vec3(1, 0.3f, 1)), 0.016f, 0.016f, 4, Shade(0.9f));
    m.AddSphere(up * glm::scale(glm::translate(I, vec3(0, 0.38f, 0)), vec3(0.045f, 0.1f, 0.045f)), 4, 5,
                Shade(1.1f + 0.05f * static_cast<float>(i % 2)));
  }
  m.AddCylinder(Box(0, 0.34f, 0, 1, 0.07f, 1), 0.07f, 0.07f, 8, Shade(0.55f));  // the band
}

// Gold nuggets: one big lump with two small ones, faceted so they catch the light.
void Nugget(MeshData& m) {
  m.AddSphere(Ball(0, 0.2f, 0, vec3(0.23f, 0.2f, 0.2f)), 4, 7, kBase, 0.2f, 9);
  m.AddSphere(Ball(0.2f, 0.11f, 0.12f, vec3(0.12f, 0.1f, 0.11f)), 3, 6, Shade(1.15f), 0.2f, 12);
  m.AddSphere(Ball(-0.02f, 0.46f, 0.01f, vec3(0.13f, 0.13f, 0.12f)), 3, 6, Shade(1.25f), 0.22f, 15);
}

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

}  // namespace cb::meshes

// Food: what the villagers eat and what it is cooked from.
#include <cmath>

#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

// A raw joint on the bone: red meat with a pale rim of fat, the bone (the accent) knobbed at both ends.
void Meat(MeshData& m) {
  m.AddSphere(Ball(0.03f, 0.26f, 0, vec3(0.27f, 0.26f, 0.3f)), 6, 9, kBase);
  m.AddSphere(Ball(-0.12f, 0.24f, 0.02f, vec3(0.18f, 0.2f, 0.24f)), 5, 8, Shade(1.08f));
  m.AddSphere(Ball(0.05f, 0.33f, -0.06f, vec3(0.2f, 0.19f, 0.25f)), 5, 8, Shade(1.45f));  // fat
  m.AddCylinder(LyingX(-0.34f, 0.26f, 0, 0.68f), 0.055f, 0.055f, 6, kAccent);
  for (float x : {-0.36f, 0.36f})
    for (float z : {-0.045f, 0.045f}) m.AddSphere(Ball(x, 0.26f + z * 0.5f, z, 0.065f), 4, 6, kAccent);
}

// A roast leg on a wooden plate: browned meat scored by the grill, a bone end (the accent) up.
void Roast(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 0.05f, 1), 0.36f, 0.38f, 12, Shade(1.7f));  // the plate
  m.AddSphere(Ball(-0.05f, 0.19f, 0.02f, vec3(0.24f, 0.17f, 0.22f)), 6, 9, kBase);
  m.AddSphere(Ball(0.1f, 0.2f, -0.02f, vec3(0.14f, 0.14f, 0.16f)), 5, 8, Shade(1.15f));
  for (float x : {-0.14f, -0.02f, 0.1f})
    m.AddBox(Turn(At(x, 0.35f, 0.0f), 20, vec3(0, 1, 0)) * glm::scale(I, vec3(0.03f, 0.02f, 0.3f)), Shade(0.45f));
  glm::mat4 bone = Turn(At(0.16f, 0.2f, 0), -55, kAlongX);
  m.AddCylinder(bone * glm::scale(I, vec3(1, 0.3f, 1)), 0.045f, 0.04f, 6, kAccent);
  m.AddSphere(bone * Ball(0.02f, 0.31f, 0, 0.06f), 4, 6, kAccent);
  m.AddSphere(bone * Ball(-0.04f, 0.31f, 0, 0.06f), 4, 6, kAccent);
}

// A fat loaf on a flat bottom, three pale cuts (the accent) across its crust.
void Bread(MeshData& m) {
  m.AddBox(Box(0, 0.07f, 0, 0.66f, 0.14f, 0.5f), Shade(0.9f));
  m.AddSphere(Ball(0, 0.16f, 0, vec3(0.37f, 0.34f, 0.31f)), 6, 9, kBase);
  for (float x : {-0.17f, 0.f, 0.17f})
    m.AddBox(Turn(At(x, 0.475f, -0.02f), 30, vec3(0, 1, 0)) * glm::scale(I, vec3(0.05f, 0.03f, 0.26f)), kAccent);
}

// A pot of stew (the pot in the accent) with chunks showing and a wooden spoon in it.
void Stew(MeshData& m) {
  for (int i = 0; i < 3; ++i) {  // little feet
    float a = 2.f * kPi * static_cast<float>(i) / 3.f + 0.5f;
    m.AddCylinder(Box(0.2f * std::cos(a), 0, 0.2f * std::sin(a), 1, 0.06f, 1), 0.04f, 0.05f, 4, Shade(0.6f, 1));
  }
  m.AddCylinder(Box(0, 0.05f, 0, 1, 0.36f, 1), 0.25f, 0.31f, 10, kAccent);
  m.AddRing(At(0, 0.41f, 0), 0.28f, 0.33f, 10, Shade(1.2f, 1));  // the rim
  if (m.detail != MeshDetail::Tiny)  // the rim's inner lip, under the ring from afar
    m.AddCylinder(Box(0, 0.41f, 0, 1, 0.01f, 1), 0.29f, 0.29f, 10, Shade(1.2f, 1));
  m.AddCylinder(Box(0, 0.38f, 0, 1, 0.04f, 1), 0.28f, 0.28f, 10, kBase);  // the stew
  const vec3 chunks[] = {{0.1f, 0.42f, 0.08f}, {-0.12f, 0.42f, 0.02f}, {0.02f, 0.42f, -0.13f}};
  float shade = 1.4f;
  for (vec3 c : chunks) {
    m.AddSphere(Ball(c.x, c.y, c.z, 0.06f), 3, 5, Shade(shade));
    shade -= 0.25f;
  }
  for (float side : {-1.f, 1.f}) m.AddBox(Box(side * 0.33f, 0.33f, 0, 0.06f, 0.05f, 0.1f), Shade(0.7f, 1));  // handles
  m.AddCylinder(Tilted(0.08f, 0.3f, 0.05f, -28, vec3(0, 0, 1), 1, 0.34f, 1), 0.022f, 0.022f, 4, Shade(1.75f));  // spoon
}

// Something to eat, for a food kind without a mesh of its own.
void Food(MeshData& m) {
  m.AddSphere(Ball(0, 0.13f, 0, vec3(0.28f, 0.14f, 0.19f)), 6, 12, kBase);
  m.AddSphere(Ball(0, 0.22f, 0, vec3(0.2f, 0.05f, 0.13f)), 4, 10, Shade(1.f, 1));
}

}  // namespace cb::meshes

// Villagers and animals. Animals face +z (their snout), the way the wandering code turns them.
#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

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

// Any four-legged kind without a mesh of its own.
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

// Sitting up, with long ears, a white scut and pink inner ears (the accent).
void Rabbit(MeshData& m) {
  m.AddSphere(Ball(0, 0.19f, -0.04f, vec3(0.17f, 0.18f, 0.22f)), 7, 9, kBase);  // body
  for (float x : {-0.1f, 0.1f}) {
    m.AddSphere(Ball(x, 0.1f, -0.08f, vec3(0.07f, 0.09f, 0.14f)), 4, 6, Shade(0.92f));  // haunches
    if (m.detail != MeshDetail::Tiny)  // tucked under the chest: unseen from afar
      m.AddSphere(Ball(x * 0.6f, 0.04f, 0.16f, vec3(0.04f, 0.04f, 0.07f)), 3, 5, Shade(1.05f));  // front paws
  }
  m.AddSphere(Ball(0, 0.38f, 0.15f, vec3(0.12f, 0.12f, 0.13f)), 6, 9, kBase);  // head
  for (float side : {-1.f, 1.f}) {
    glm::mat4 ear = Turn(At(side * 0.05f, 0.46f, 0.12f), side * -12.f, vec3(0, 0, 1));
    m.AddSphere(glm::scale(glm::translate(ear, vec3(0, 0.14f, 0)), vec3(0.045f, 0.15f, 0.03f)), 5, 6, kBase);
    if (m.detail != MeshDetail::Tiny)  // the pink inside of the ear: a pixel wide from afar
      m.AddSphere(glm::scale(glm::translate(ear, vec3(0, 0.14f, 0.018f)), vec3(0.025f, 0.11f, 0.02f)), 4, 5, kAccent);
    m.AddSphere(Ball(side * 0.055f, 0.41f, 0.26f, 0.02f), 3, 5, Shade(0.1f));  // eyes
  }
  m.AddSphere(Ball(0, 0.35f, 0.28f, 0.025f), 3, 5, kAccent);     // nose
  m.AddSphere(Ball(0, 0.2f, -0.27f, 0.07f), 4, 6, Shade(1.35f));  // scut
}

// Stocky and low, with a bristly ridge, a flat snout and pale tusks (the accent).
void Boar(MeshData& m) {
  for (float x : {-0.16f, 0.16f})
    for (float z : {-0.24f, 0.22f}) m.AddCylinder(Box(x, 0, z, 0.08f, 0.3f, 0.08f), 1, 0.8f, 6, Shade(0.55f));
  m.AddSphere(Ball(0, 0.46f, -0.02f, vec3(0.29f, 0.25f, 0.42f)), 8, 9, kBase);  // body
  m.AddSphere(Ball(0, 0.45f, 0.38f, vec3(0.2f, 0.19f, 0.2f)), 6, 9, kBase);     // head
  m.AddCylinder(LyingZ(0, 0.4f, 0.5f, 0.16f), 0.1f, 0.085f, 8, Shade(1.25f));   // snout
  m.AddCylinder(LyingZ(0, 0.4f, 0.66f, 0.01f), 0.085f, 0.085f, 8, Shade(0.6f)); // its disc
  for (float side : {-1.f, 1.f}) {
    m.AddCylinder(Turn(At(side * 0.09f, 0.36f, 0.6f), side * -25.f, vec3(0, 0, 1)) * glm::scale(I, vec3(1, 0.16f, 1)),
                  0.03f, 0.f, 5, kAccent);  // tusks
    m.AddCylinder(Tilted(side * 0.12f, 0.58f, 0.32f, side * -30.f, vec3(0, 0, 1), 1, 0.13f, 1), 0.055f, 0.f, 4,
                  Shade(0.7f));  // ears
    m.AddSphere(Ball(side * 0.1f, 0.52f, 0.54f, 0.025f), 3, 5, Shade(0.1f));
  }
  if (m.detail == MeshDetail::Tiny) {  // from afar the bristles are one dark crest along the back
    m.AddCylinder(LyingZ(0, 0.66f, -0.26f, 0.56f) * glm::scale(I, vec3(0.05f, 1, 0.17f)), 1, 1, 4, Shade(0.45f));
  } else for (int i = 0; i < 5; ++i) {  // the ridge of bristles along the back
    float z = 0.28f - 0.13f * static_cast<float>(i);
    m.AddCylinder(Box(0, 0.62f + 0.04f * static_cast<float>(i == 1 || i == 2), z, 1, 0.2f, 1), 0.06f, 0.f, 4,
                  Shade(0.45f));
  }
  m.AddCylinder(Tilted(0, 0.5f, -0.42f, -120, vec3(1, 0, 0), 1, 0.16f, 1), 0.025f, 0.01f, 4, Shade(0.5f));  // tail
}

// Long-legged and lean, with pointed ears, a long muzzle, a bushy tail and yellow eyes (the accent).
void Wolf(MeshData& m) {
  for (float x : {-0.12f, 0.12f})
    for (float z : {-0.26f, 0.24f}) m.AddCylinder(Box(x, 0, z, 0.06f, 0.46f, 0.06f), 1, 0.8f, 6, Shade(0.7f));
  m.AddSphere(Ball(0, 0.56f, -0.03f, vec3(0.19f, 0.2f, 0.4f)), 7, 9, kBase);          // body
  m.AddSphere(Ball(0, 0.58f, 0.22f, vec3(0.17f, 0.21f, 0.16f)), 6, 9, Shade(1.15f));  // ruff
  m.AddSphere(Ball(0, 0.78f, 0.36f, vec3(0.14f, 0.14f, 0.15f)), 6, 9, kBase);         // head
  m.AddCylinder(LyingZ(0, 0.74f, 0.44f, 0.22f), 0.08f, 0.04f, 6, Shade(1.1f));         // muzzle
  m.AddSphere(Ball(0, 0.75f, 0.67f, 0.03f), 3, 5, Shade(0.1f));                        // nose
  for (float side : {-1.f, 1.f}) {
    m.AddCylinder(Tilted(side * 0.075f, 0.86f, 0.33f, side * -12.f, vec3(0, 0, 1), 1, 0.17f, 1), 0.05f, 0.f, 4,
                  Shade(0.8f));  // ears
    m.AddSphere(Ball(side * 0.07f, 0.82f, 0.48f, 0.025f), 3, 5, kAccent);
  }
  m.AddSphere(Turn(At(0, 0.5f, -0.5f), -35, vec3(1, 0, 0)) * glm::scale(I, vec3(0.08f, 0.08f, 0.2f)), 5, 7,
              Shade(0.85f));  // tail
}

}  // namespace cb::meshes

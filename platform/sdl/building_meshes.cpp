// Buildings and stations: the big pieces a village is made of.
#include <cmath>

#include "platform/sdl/mesh_builders.h"

namespace cb::meshes {

using glm::vec3;

void Campfire(MeshData& m) {
  for (int i = 0; i < 7; ++i) {
    // Dividing by the count spaces the balls about 51.4 degrees apart and keeps the last off the
    // first.
    float a = 2.f * kPi * static_cast<float>(i) / 7.f;
    m.AddSphere(Ball(0.38f * std::cos(a), 0.08f, 0.38f * std::sin(a), vec3(0.13f, 0.09f, 0.12f)), 3, 5, kBase, 0.15f,
                static_cast<uint32_t>(i + 2));
  }
  // Opposite angles lean two equal sticks to either side, so they cross.
  m.AddCylinder(Turn(Box(0, 0.08f, 0, 1, 0.6f, 1), 60, vec3(1, 0, 0)), 0.05f, 0.04f, 6, Shade(0.55f));
  m.AddCylinder(Turn(Box(0, 0.08f, 0, 1, 0.6f, 1), -60, vec3(1, 0, 0)), 0.05f, 0.04f, 6, Shade(0.55f));
  // A zero second radius closes the cylinder to a point, making a cone.
  m.AddCylinder(Box(0, 0.05f, 0, 1, 0.45f, 1), 0.2f, 0.f, 8, Shade(1.3f, 1));  // flame
  m.AddCylinder(Box(0.06f, 0.05f, 0.04f, 1, 0.3f, 1), 0.12f, 0.f, 6, Shade(1.6f, 1));
}

void Workbench(MeshData& m) {
  // Boxes are placed by their centre: this top spans 0.66 to 0.78, so legs 0.66 high and centred
  // at 0.33 reach from the ground to its underside. The small block starts at 0.78 and rests on
  // it.
  m.AddBox(Box(0, 0.72f, 0, 1.4f, 0.12f, 0.8f), kBase);
  for (float x : {-0.6f, 0.6f})
    for (float z : {-0.3f, 0.3f}) m.AddBox(Box(x, 0.33f, z, 0.1f, 0.66f, 0.1f), Shade(0.75f));
  m.AddBox(Box(0.3f, 0.82f, 0.1f, 0.3f, 0.08f, 0.12f), Shade(0.6f));
}

void House(MeshData& m) {
  m.AddBox(Box(0, 0.6f, 0, 1.6f, 1.2f, 1.5f), kBase);
  // Roof: a prism from two tilted slabs.
  m.AddBox(Turn(Box(0, 1.48f, -0.42f, 1.8f, 0.1f, 1.05f), 35, vec3(1, 0, 0)), kAccent);
  m.AddBox(Turn(Box(0, 1.48f, 0.42f, 1.8f, 0.1f, 1.05f), -35, vec3(1, 0, 0)), kAccent);
  // Spans 0.95 to 1.45 and so overlaps the walls, which end at 1.2, leaving no gap between them.
  m.AddBox(Box(0, 1.2f, 0, 1.5f, 0.5f, 1.1f), kBase);  // gables under the roof
  // The wall's face is at z 0.75 and this slab reaches 0.78. Standing proud keeps the two surfaces
  // from flickering at equal depth; the windows use the same z.
  m.AddBox(Box(0, 0.38f, 0.76f, 0.38f, 0.76f, 0.04f), Shade(0.45f));  // door
  m.AddBox(Box(-0.5f, 0.75f, 0.76f, 0.3f, 0.28f, 0.04f), Shade(1.7f));  // window
  m.AddBox(Box(0.5f, 0.75f, 0.76f, 0.3f, 0.28f, 0.04f), Shade(1.7f));
  m.AddBox(Box(0.45f, 1.75f, -0.3f, 0.2f, 0.5f, 0.2f), Shade(0.7f, 1));  // chimney
}

void Tent(MeshData& m) {
  m.AddCylinder(Box(0, 0, 0, 1, 1.2f, 1), 0.8f, 0.f, 6, kBase);
  m.AddCylinder(Box(0, 0, 0, 1, 0.55f, 1), 0.35f, 0.26f, 6, Shade(0.35f));
  // Starts at 1.1, inside the cone whose tip is at 1.2, and ends at 1.35, so 0.15 shows above the
  // tip.
  m.AddCylinder(Box(0, 1.1f, 0, 1, 0.25f, 1), 0.03f, 0.03f, 4, Shade(0.5f));
}

}  // namespace cb::meshes

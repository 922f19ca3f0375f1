#pragma once
// What the mesh builders share: placing unit primitives, the base and accent styles, and one
// builder per mesh key. Each builder draws with the ground at y=0 and the piece centred on x and z;
// BuildMesh (procedural_meshes.cpp) lowers element meshes by half their height afterwards.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/mesh_data.h"

namespace cb::meshes {

constexpr float kPi = 3.14159265358979f;
inline const glm::mat4 I(1.f);
inline const glm::vec3 kAlongX{0, 0, 1};  // turn about z: a unit cylinder's +y becomes +x (with -90)
inline const glm::vec3 kAlongZ{1, 0, 0};  // turn about x: +y becomes +z (with +90)

inline glm::mat4 At(float x, float y, float z) { return glm::translate(I, glm::vec3(x, y, z)); }
inline glm::mat4 Box(float x, float y, float z, float sx, float sy, float sz) {
  return glm::scale(At(x, y, z), glm::vec3(sx, sy, sz));
}
inline glm::mat4 Turn(const glm::mat4& m, float degrees, glm::vec3 axis) {
  return glm::rotate(m, glm::radians(degrees), axis);
}
// A unit shape scaled, then turned about an axis through its base, then moved to (x, y, z).
inline glm::mat4 Tilted(float x, float y, float z, float degrees, glm::vec3 axis, float sx, float sy, float sz) {
  return glm::scale(Turn(At(x, y, z), degrees, axis), glm::vec3(sx, sy, sz));
}
inline glm::mat4 Ball(float x, float y, float z, float r) { return glm::scale(At(x, y, z), glm::vec3(r)); }
inline glm::mat4 Ball(float x, float y, float z, glm::vec3 r) { return glm::scale(At(x, y, z), r); }
// A unit cylinder lying along +x from (x, y, z), `length` long.
inline glm::mat4 LyingX(float x, float y, float z, float length) {
  return glm::scale(Turn(At(x, y, z), -90, kAlongX), glm::vec3(1, length, 1));
}
// A unit cylinder lying along +z from (x, y, z), `length` long.
inline glm::mat4 LyingZ(float x, float y, float z, float length) {
  return glm::scale(Turn(At(x, y, z), 90, kAlongZ), glm::vec3(1, length, 1));
}

inline const PartStyle kBase{0.f, 1.f};
inline const PartStyle kAccent{1.f, 1.f};
inline PartStyle Shade(float s, float accent = 0.f) { return {accent, s}; }

// Creatures (creature_meshes.cpp).
void Villager(MeshData& m);
void Animal(MeshData& m);
void Rabbit(MeshData& m);
void Boar(MeshData& m);
void Wolf(MeshData& m);

// What grows and what is gathered (nature_meshes.cpp).
void Tree(MeshData& m);
void Rock(MeshData& m);
void Bush(MeshData& m);
void Sapling(MeshData& m);
void FallenLog(MeshData& m);
void Stone(MeshData& m);
void Flint(MeshData& m);
void Berry(MeshData& m);
void Mushroom(MeshData& m);
void Wheat(MeshData& m);
void Nugget(MeshData& m);
void Field(MeshData& m);

// What is made (goods_meshes.cpp).
void Firewood(MeshData& m);
void Plank(MeshData& m);
void Brick(MeshData& m);
void Hide(MeshData& m);
void Leather(MeshData& m);
void Axe(MeshData& m);
void Pickaxe(MeshData& m);
void Basket(MeshData& m);
void Trap(MeshData& m);
void Blueprint(MeshData& m);

// Buildings and stations (building_meshes.cpp).
void Campfire(MeshData& m);
void Workbench(MeshData& m);
void House(MeshData& m);
void Tent(MeshData& m);

// Food (food_meshes.cpp).
void Meat(MeshData& m);
void Roast(MeshData& m);
void Bread(MeshData& m);
void Stew(MeshData& m);
void Food(MeshData& m);

// Scenery and short effects (scenery_meshes.cpp).
void Floor(MeshData& m);
void Volcano(MeshData& m);
void Pen(MeshData& m);
void Puff(MeshData& m);
void Sparkle(MeshData& m);

}  // namespace cb::meshes

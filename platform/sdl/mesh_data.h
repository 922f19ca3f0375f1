#pragma once
// A triangle mesh on the CPU, built from a few primitives. Every vertex carries how much of the
// accent colour it takes (0 base colour, 1 accent) and a tint that shades parts of one mesh apart
// (a darker trunk, a lighter roof edge) without extra materials.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace cb {

struct MeshVertex {
  glm::vec3 position{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};
  float accent = 0.f;
  float shade = 1.f;
};

struct PartStyle {
  float accent = 0.f;
  float shade = 1.f;
};

// Coarse meshes stand in for crowded or far-away boards: fewer sides and rings, no specks (eyes,
// tufts) a few pixels wide. Tiny ones go further for very crowded or very far boards: thin parts
// get three or four sides, small stones fewer facets, and a few kinds a simpler build.
enum class MeshDetail { Full, Coarse, Tiny };

// A closed convex part a mesh was built from (a box, a prism or cone, a smooth ball), kept so a
// tiny mesh can drop the faces buried in another: its triangles in the mesh's index list.
struct MeshSolid {
  size_t firstIndex = 0, endIndex = 0;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshSolid> solids;  // tiny meshes only
  MeshDetail detail = MeshDetail::Full;  // set before adding primitives
  bool coarse() const { return detail != MeshDetail::Full; }

  // Each primitive is placed by a transform applied to the unit shape.
  void AddBox(const glm::mat4& place, PartStyle style = {});
  // Axis y, radii at the bottom and top (a top radius of 0 is a cone), from y=0 to y=1.
  void AddCylinder(const glm::mat4& place, float bottomRadius, float topRadius, int sides, PartStyle style = {});
  // Radius 1 around the origin. Flat-shaded facets with `lumpiness` radial noise (rocks) when above 0.
  void AddSphere(const glm::mat4& place, int rings, int segments, PartStyle style = {}, float lumpiness = 0.f,
                 uint32_t seed = 1);
  // A flat ring in the xz plane between two radii, facing up.
  void AddRing(const glm::mat4& place, float innerRadius, float outerRadius, int segments, PartStyle style = {});

  // Lowest and highest point, for shadows and tests.
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;

 private:
  void AddTriangle(const glm::mat4& place, glm::vec3 a, glm::vec3 b, glm::vec3 c, PartStyle style);
  // A flat disc of the unit cylinder (y = 0 or 1): a fan over its corners, one vertex each.
  void AddCap(const glm::mat4& place, float radius, float y, int sides, bool up, PartStyle style);
  // Whether a coarse mesh drops a part whose unit shape measures localSize along its own axes.
  bool IsSpeck(const glm::mat4& place, glm::vec3 localSize) const;
  // Whether a tiny mesh leaves out a face whose placed edges (unit edges u and v) are this thin.
  bool IsSliver(const glm::mat4& place, glm::vec3 u, glm::vec3 v) const;
  int CylinderSides(const glm::mat4& place, float across) const;
  // The longest of a unit shape's extents once placed.
  static float Longest(const glm::mat4& place, glm::vec3 localSize);
  uint32_t Push(const glm::mat4& place, const glm::mat3& normalMatrix, glm::vec3 p, glm::vec3 n, PartStyle style);
};

}  // namespace cb

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/procedural_meshes.h"

namespace cb {
namespace {

// The outline pass draws back faces pushed out along the normals, and culling keeps front faces:
// both go wrong if a triangle's winding disagrees with its normals.
TEST(ProceduralMeshes, EveryKeyIsClosedWellFormedAndWoundOutward) {
  for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse, MeshDetail::Tiny})
  for (const std::string& key : KnownMeshKeys()) {
    SCOPED_TRACE(key + " at detail " + std::to_string(static_cast<int>(detail)));
    MeshData mesh = BuildMesh(key, detail);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int disagreeing = 0, triangles = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[i + k], mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      ++triangles;
      EXPECT_GT(glm::dot(face, face), 1e-14f) << "a sliver the vertex stage pays for";
      if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.f) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0) << "of " << triangles;
  }
}

// Each step down in detail costs fewer vertices and keeps the element's size, so the switch does
// not make elements jump.
TEST(ProceduralMeshes, LowerDetailIsCheaperAndTheSameSize) {
  for (const std::string& key : KnownMeshKeys()) {
    SCOPED_TRACE(key);
    MeshData full = BuildMesh(key, MeshDetail::Full), coarse = BuildMesh(key, MeshDetail::Coarse),
             tiny = BuildMesh(key, MeshDetail::Tiny);
    EXPECT_LE(coarse.vertices.size(), full.vertices.size());
    EXPECT_LE(tiny.vertices.size(), coarse.vertices.size());
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(tiny.BoundsMin()[axis], coarse.BoundsMin()[axis], 0.1f) << axis;
      EXPECT_NEAR(tiny.BoundsMax()[axis], coarse.BoundsMax()[axis], 0.1f) << axis;
    }
  }
}

TEST(ProceduralMeshes, ElementMeshesSitOnTheirOriginAndScenerySitsOnTheGround) {
  for (const std::string& key : KnownMeshKeys()) {
    SCOPED_TRACE(key);
    MeshData mesh = BuildMesh(key);
    glm::vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    if (key == "floor") {
      EXPECT_NEAR(hi.y, 0.f, 1e-4f);  // the board's top is the ground plane
    } else if (key == "volcano" || key == "pen") {
      EXPECT_NEAR(lo.y, 0.f, 0.1f);
    } else if (key == "puff" || key == "sparkle") {
      // Effects are placed where they happen: centred on their origin, about a unit across.
      EXPECT_NEAR(0.5f * (lo.x + hi.x), 0.f, 0.1f);
      EXPECT_LT(glm::length(hi - lo), 2.f);
    } else {
      // The origin is the collider's centre: a resting element's mesh touches the ground, neither
      // sinking into it nor floating.
      EXPECT_NEAR(lo.y, -MeshRestDepth(key), 0.03f);
      EXPECT_GT(hi.y, 0.f);
    }
  }
}

TEST(ProceduralMeshes, UnknownKeyIsAUnitBoxAndPartsCarryTheAccent) {
  MeshData box = BuildMesh("no such mesh");
  EXPECT_FALSE(IsKnownMeshKey("no such mesh"));
  EXPECT_EQ(box.vertices.size(), 24u);
  EXPECT_NEAR(box.BoundsMin().x, -0.5f, 1e-5f);
  EXPECT_NEAR(box.BoundsMax().y, 0.5f, 1e-5f);

  // A tree's crown takes the accent colour (the leaves), its trunk the base colour.
  MeshData tree = BuildMesh("tree");
  bool base = false, accent = false;
  for (const MeshVertex& v : tree.vertices) (v.accent > 0.5f ? accent : base) = true;
  EXPECT_TRUE(base);
  EXPECT_TRUE(accent);
}

}  // namespace
}  // namespace cb

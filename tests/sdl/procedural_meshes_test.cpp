#include <gtest/gtest.h>

#include <cmath>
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

bool IsScenery(const std::string& key) { return MeshRestDepth(key) == 0.f; }

int DownwardFaces(const MeshData& mesh) {
  int down = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    glm::vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
              c = mesh.vertices[mesh.indices[i + 2]].position;
    if (glm::normalize(glm::cross(b - a, c - a)).y < -0.8f) ++down;
  }
  return down;
}

// The board's camera looks down on pieces that never tumble: their tiny meshes carry no bottoms,
// while the full ones stay whole (they are also seen carried and in close-ups).
TEST(ProceduralMeshes, TinyPiecesHaveNoBottoms) {
  int fullBottoms = 0;
  for (const std::string& key : KnownMeshKeys()) {
    if (IsScenery(key)) continue;
    SCOPED_TRACE(key);
    EXPECT_EQ(DownwardFaces(BuildMesh(key, MeshDetail::Tiny)), 0);
    fullBottoms += DownwardFaces(BuildMesh(key, MeshDetail::Full));
  }
  EXPECT_GT(fullBottoms, 0);
}

// A part wholly inside another leaves nothing in the tiny mesh: the tent's dark doorway frustum
// sits inside its canvas cone, so no vertex of its shade remains, while the pole poking out of the
// tip keeps its top.
TEST(ProceduralMeshes, TinyMeshesDropPartsBuriedInOthers) {
  auto shades = [](const MeshData& mesh, float shade) {
    int n = 0;
    for (const MeshVertex& v : mesh.vertices) n += std::abs(v.shade - shade) < 1e-4f;
    return n;
  };
  MeshData full = BuildMesh("tent", MeshDetail::Full), tiny = BuildMesh("tent", MeshDetail::Tiny);
  EXPECT_GT(shades(full, 0.35f), 0);
  EXPECT_EQ(shades(tiny, 0.35f), 0);
  EXPECT_GT(shades(tiny, 0.5f), 0);
  EXPECT_NEAR(tiny.BoundsMax().y, full.BoundsMax().y, 1e-4f);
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

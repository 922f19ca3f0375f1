/*
 * Checks the steps that lead from a mesh to a small picture of it in a shared texture. The
 * camera's axes give a mesh its frame, the frame is fitted into an atlas cell, and the texels are
 * halved for the smaller mipmap levels. The checks need no window or OpenGL context, since they
 * work on plain numbers and byte arrays.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/sprite_atlas.h"

namespace cb::test {
namespace {

// The board camera's directions: looking down at about 37 degrees, the screen's right mirrored.
SpriteAxes BoardAxes() {
  glm::mat4 view = glm::lookAt(glm::vec3(0, 16, -21), glm::vec3(0), glm::vec3(0, 1, 0));
  // The mirror multiplies from the left, so it flips x in view space, after the camera transform,
  // and leaves up and forward as they were.
  view = glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1)) * view;
  return SpriteAxes::Of(glm::ortho(-8.f, 8.f, -4.5f, 4.5f, 0.1f, 100.f) * view);
}

TEST(SpriteAtlas, TheAxesAreTheCamerasRightUpAndForward) {
  SpriteAxes a = BoardAxes();
  EXPECT_NEAR(glm::length(a.right), 1.f, 1e-4f);
  EXPECT_NEAR(glm::dot(a.right, a.up), 0.f, 1e-4f);
  EXPECT_NEAR(a.right.y, 0.f, 1e-4f) << "the camera never rolls";
  // The view runs from (0, 16, -21) to the origin, a length of about 26.4, so forward is near (0,
  // -0.61, 0.80).
  EXPECT_LT(a.forward.y, -0.5f) << "looking down";
  EXPECT_GT(a.forward.z, 0.5f) << "and away from the camera";
  EXPECT_TRUE(a.SameAs(BoardAxes()));
  SpriteAxes turned = a;
  turned.forward = -turned.forward;
  EXPECT_FALSE(a.SameAs(turned));
}

TEST(SpriteAtlas, AFrameHoldsThePieceAndStandsBeforeItWhicheverWayItTurns) {
  const SpriteAxes axes = BoardAxes();
  for (const char* key : {"villager", "tree", "house", "field", "wheat", "axe"}) {
    MeshData mesh = BuildMesh(key);
    SpriteFrame f = FrameOf(mesh, axes);
    EXPECT_LT(f.min.x, f.max.x) << key;
    EXPECT_LT(f.min.y, f.max.y) << key;
    for (int turn = 0; turn < 12; ++turn) {
      // 0.5236 radians is 30 degrees, so twelve turns go once round the vertical axis.
      glm::mat4 yaw = glm::rotate(glm::mat4(1.f), 0.5236f * static_cast<float>(turn), glm::vec3(0, 1, 0));
      for (const MeshVertex& v : mesh.vertices) {
        glm::vec3 p(yaw * glm::vec4(v.position, 1.f));
        // The nearest depth has to hold for each of these turns, while the frame's sides are
        // checked below for the unturned mesh only.
        EXPECT_GE(glm::dot(p, axes.forward), f.nearest - 1e-4f) << key << " turned " << turn;
      }
    }
    for (const MeshVertex& v : mesh.vertices) {
      glm::vec2 p(glm::dot(v.position, axes.right), glm::dot(v.position, axes.up));
      EXPECT_TRUE(p.x >= f.min.x - 1e-5f && p.x <= f.max.x + 1e-5f && p.y >= f.min.y - 1e-5f && p.y <= f.max.y + 1e-5f)
          << key;
    }
  }
}

TEST(SpriteAtlas, CellsTileTheTextureAndAPictureKeepsItsShapeInside) {
  for (int i = 0; i < SpriteAtlas::kCells; ++i) {
    glm::ivec4 c = AtlasCell(i);
    EXPECT_LE(c.x + c.z, SpriteAtlas::kSize);
    EXPECT_LE(c.y + c.w, SpriteAtlas::kSize);
    if (i > 0) EXPECT_NE(AtlasCell(i - 1), c);
  }
  struct Case {
    glm::vec2 size;  // the frame's width and height
  } cases[] = {{{2.f, 1.f}}, {{1.f, 3.f}}, {{1.f, 1.f}}, {{0.01f, 1.f}}};
  const glm::ivec4 cell = AtlasCell(9);
  for (const Case& c : cases) {
    SpriteFrame f;
    f.max = c.size;
    glm::ivec4 used = FitInCell(cell, f);
    EXPECT_GE(used.x, cell.x + 1) << "a texel spare: mipmaps never reach the next cell";
    EXPECT_GE(used.y, cell.y + 1);
    EXPECT_LE(used.x + used.z, cell.x + cell.z - 1);
    EXPECT_LE(used.y + used.w, cell.y + cell.w - 1);
    // The cell loses one texel on each side, hence the 2.
    EXPECT_EQ(std::max(used.z, used.w), cell.z - 2) << "the longer side fills the cell";
    // Whole texels can't keep the ratio exactly: one texel of width shifts it by 1 / used.w, which
    // matters most for the 0.01 by 1 sliver.
    EXPECT_NEAR(static_cast<float>(used.z) / static_cast<float>(used.w), c.size.x / c.size.y,
                c.size.x / c.size.y * 0.05f + 1.f / static_cast<float>(used.w));
  }
}

TEST(SpriteAtlas, SmallerLevelsAverageOnlyThePiecesTexels) {
  // 4x4: the left column of 2x2 blocks is the piece (the lower block only half), the right empty
  // but for one stray texel.
  const unsigned char piece[4] = {200, 40, 150, 90}, empty[4] = {0, 0, 128, 128};
  std::vector<unsigned char> texels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      bool covered = x < 2 && !(y >= 2 && x == 1);  // the lower-left block: two of four
      if (y == 0 && x == 3) covered = true;         // a stray texel on the right
      const unsigned char* t = covered ? piece : empty;
      texels.insert(texels.end(), t, t + 4);
    }
  std::vector<unsigned char> half = HalveSprite(texels, 4);
  ASSERT_EQ(half.size(), 2u * 2u * 4u);
  auto at = [&](int x, int y) { return &half[(static_cast<size_t>(y) * 2 + static_cast<size_t>(x)) * 4]; };
  // A plain average of the half covered block would give 100 for the first byte, (200 + 200 + 0 +
  // 0) / 4, where the piece's own 200 is wanted.
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(at(0, 0)[c], piece[c]) << "whole block";
    EXPECT_EQ(at(0, 1)[c], piece[c]) << "half covered: the piece's colour, not darkened by the space";
    EXPECT_EQ(at(1, 0)[c], empty[c]) << "one texel of four is not enough";
    EXPECT_EQ(at(1, 1)[c], empty[c]);
  }
  EXPECT_TRUE(SpriteTexelCovered(piece));
  EXPECT_FALSE(SpriteTexelCovered(empty));
}

}  // namespace
}  // namespace cb::test

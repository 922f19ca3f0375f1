/*
 * Bakes meshes into cells of one texture and draws them later as lit quads. SpriteFor does the
 * baking on first use: it measures the mesh with FrameOf, takes the next cell, fits the frame into
 * it, renders, then fills the cell's smaller mipmaps on the CPU with HalveSprite. Build must
 * succeed first, and SetAxes decides the direction the pictures are taken from. Drawing runs
 * BeginDraw, then Draw for each sprite, then EndDraw; fetch the sprites before BeginDraw, because
 * a bake switches the shader program and the framebuffer.
 */
#include "platform/sdl/sprite_atlas.h"

#include "platform/sdl/gl_api.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/gl_program.h"
#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/scene_shaders.h"

namespace cb {
namespace {

// 1024 / 128 = 8 cells in a row, so 64 in the atlas.
constexpr int kCellsPerRow = SpriteAtlas::kSize / SpriteAtlas::kCellSize;

MeshData UnitQuad() {
  MeshData quad;
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    MeshVertex& v = quad.vertices.emplace_back();
    v.position = glm::vec3(corner, 0.f);
  }
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

// World to the cell: the frame's rectangle onto clip x and y, its depth range onto clip z.
glm::mat4 BakeProjection(const SpriteAxes& axes, const SpriteFrame& frame, float farthest) {
  // With min.x = -1 and max.x = 3 the scale is 2 / 4 = 0.5 and the offset below is 0.5 - 1 = -0.5,
  // so x = -1 lands on clip -1 and x = 3 on clip 1. The frame must have some width and height;
  // SpriteFor widens it before calling.
  glm::vec2 scale = 2.f / (frame.max - frame.min);
  float depthScale = 2.f / std::max(farthest - frame.nearest, 1e-3f);
  glm::mat4 m(0.f);
  for (int c = 0; c < 3; ++c) {
    // glm indexes by column first, so the axes fill the rows of the matrix and each product is a
    // dot with one axis.
    m[c][0] = axes.right[c] * scale.x;
    m[c][1] = axes.up[c] * scale.y;
    m[c][2] = axes.forward[c] * depthScale;
  }
  m[3][0] = -frame.min.x * scale.x - 1.f;
  m[3][1] = -frame.min.y * scale.y - 1.f;
  m[3][2] = -frame.nearest * depthScale - 1.f;
  m[3][3] = 1.f;
  return m;
}

}  // namespace

SpriteAxes SpriteAxes::Of(const glm::mat4& viewProjection) {
  glm::mat4 inverse = glm::inverse(viewProjection);
  // A clip vector with w = 0 is a direction, so the camera's position drops out, and normalizing
  // removes the zoom.
  auto direction = [&](glm::vec4 clip) { return glm::normalize(glm::vec3(inverse * clip)); };
  return {direction({1, 0, 0, 0}), direction({0, 1, 0, 0}), direction({0, 0, 1, 0})};
}

bool SpriteAxes::SameAs(const SpriteAxes& o) const {
  // A cosine of 0.99999 is about a quarter of a degree, so rounding in the inverse does not throw
  // the pictures away.
  constexpr float kSame = 0.99999f;
  return glm::dot(right, o.right) > kSame && glm::dot(up, o.up) > kSame && glm::dot(forward, o.forward) > kSame;
}

SpriteFrame FrameOf(const MeshData& mesh, const SpriteAxes& axes) {
  SpriteFrame f;
  if (mesh.vertices.empty()) return f;
  f.min = glm::vec2(1e9f);
  f.max = glm::vec2(-1e9f);
  f.nearest = 1e9f;
  // The horizontal share of the view direction. With forward (0, -0.6, 0.8) it is 0.8, and the
  // point (3, 1, 4), 5 from the vertical axis, gives a nearest depth of -0.6 - 5 * 0.8 = -4.6.
  const float across = glm::length(glm::vec2(axes.forward.x, axes.forward.z));
  for (const MeshVertex& v : mesh.vertices) {
    glm::vec2 p(glm::dot(v.position, axes.right), glm::dot(v.position, axes.up));
    f.min = glm::min(f.min, p);
    f.max = glm::max(f.max, p);
    // Turned about the vertical, a point comes at most its distance from the axis nearer.
    f.nearest = std::min(f.nearest, v.position.y * axes.forward.y - glm::length(glm::vec2(v.position.x, v.position.z)) * across);
  }
  return f;
}

glm::ivec4 AtlasCell(int index) {
  const int size = SpriteAtlas::kCellSize;
  // Cells fill row by row: index 10 is column 2 of row 1, at texel (256, 128).
  return {(index % kCellsPerRow) * size, (index / kCellsPerRow) * size, size, size};
}

glm::ivec4 FitInCell(const glm::ivec4& cell, const SpriteFrame& frame) {
  glm::vec2 extent = glm::max(frame.max - frame.min, glm::vec2(1e-4f));
  const float room = static_cast<float>(cell.z - 2);
  // The longer side sets one scale for both, which keeps the shape. A 2 by 1 frame in a 128 cell
  // gets 126 / 2 = 63 texels a unit, so it uses 126 by 63 texels, placed 1 and 32 texels in from
  // the cell's corner.
  float texelsPerUnit = room / std::max(extent.x, extent.y);
  glm::ivec2 used = glm::clamp(glm::ivec2(glm::ceil(extent * texelsPerUnit)), glm::ivec2(1), glm::ivec2(cell.z - 2));
  glm::ivec2 at = glm::ivec2(cell.x, cell.y) + (glm::ivec2(cell.z, cell.w) - used) / 2;
  return {at.x, at.y, used.x, used.y};
}

// The bake puts the base share in red and the accent share in green, and empty space has neither.
// Blue and alpha are no guide, since they are 0.5 even in empty texels.
bool SpriteTexelCovered(const unsigned char* texel) { return texel[0] + texel[1] > 20; }

std::vector<unsigned char> HalveSprite(const std::vector<unsigned char>& texels, int size) {
  const int half = size / 2;
  std::vector<unsigned char> out(static_cast<size_t>(half) * static_cast<size_t>(half) * 4);
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < half; ++x) {
      int sum[4] = {0, 0, 0, 0}, covered = 0;
      for (int k = 0; k < 4; ++k) {
        const unsigned char* t = &texels[(static_cast<size_t>(2 * y + k / 2) * static_cast<size_t>(size) + static_cast<size_t>(2 * x + k % 2)) * 4];
        if (!SpriteTexelCovered(t)) continue;
        ++covered;
        for (int c = 0; c < 4; ++c) sum[c] += t[c];
      }
      unsigned char* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(half) + static_cast<size_t>(x)) * 4];
      // Empty results get the same values as the bake's clear colour, so the next halving sees
      // them as uncovered too.
      if (covered < 2) {
        o[0] = o[1] = 0;
        o[2] = o[3] = 128;
        continue;
      }
      // Adding half the count rounds to nearest: two texels of 100 and 101 give (201 + 1) / 2 =
      // 101.
      for (int c = 0; c < 4; ++c) o[c] = static_cast<unsigned char>((sum[c] + covered / 2) / covered);
    }
  }
  return out;
}

SpriteAtlas::SpriteAtlas() = default;

SpriteAtlas::~SpriteAtlas() {
  // The quads and the deletes below release GL objects, so the atlas has to go while its context
  // is still current.
  sprites_.clear();
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool SpriteAtlas::Build() {
  bake_ = std::make_unique<GlProgram>();
  draw_ = std::make_unique<GlProgram>();
  // A shader failure returns before any GL object is made; fbo_ stays 0 and SpriteFor then answers
  // null.
  if (!bake_->Build(shaders::kMeshVertex, shaders::kSpriteBakeFragment, "#define NO_SHADOW_MAP\n") ||
      !draw_->Build(shaders::kSpriteVertex, shaders::kSpriteFragment))
    return false;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  const int lastLevel = static_cast<int>(std::log2(kCellSize));  // mipmaps down to a texel a cell
  for (int level = 0; level <= lastLevel; ++level)
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, kSize >> level, kSize >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The chain stops at level 7, where the atlas is 8 by 8. Without this limit GL would expect
  // levels down to 1 by 1 and treat the texture as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  // Nearest texels: a pixel is a piece's or not, and no lookup blends a colour into the space around it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // Empty texels: no colour share and an upward normal.
    glClearColor(0.f, 0.f, 0.5f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

// Clearing the map destroys the sprites, so pointers from SpriteFor do not outlive a change of
// axes. Adding other keys leaves them valid, as map entries do not move.
void SpriteAtlas::SetAxes(const SpriteAxes& axes) {
  if (axes.SameAs(axes_)) return;
  axes_ = axes;
  sprites_.clear();
  nextCell_ = 0;
}

const SpriteAtlas::Sprite* SpriteAtlas::SpriteFor(const std::string& key) {
  if (auto it = sprites_.find(key); it != sprites_.end()) return &it->second;
  if (nextCell_ >= kCells || !fbo_) return nullptr;
  MeshData mesh = BuildMesh(key, MeshDetail::Full);
  SpriteFrame frame = FrameOf(mesh, axes_);
  float farthest = frame.nearest;
  for (const MeshVertex& v : mesh.vertices) farthest = std::max(farthest, glm::dot(v.position, axes_.forward));
  // A depth range of -1 to 2 becomes -1 to 2 + 6 + 0.01 = 8.01.
  farthest += 2.f * (farthest - frame.nearest) + 0.01f;  // room for the far side of any turn
  const glm::ivec4 cell = AtlasCell(nextCell_++);
  const glm::ivec4 used = FitInCell(cell, frame);
  // Grow the frame to the texels it covers, so the quad maps texels to the world at one scale.
  glm::vec2 extent = glm::max(frame.max - frame.min, glm::vec2(1e-4f));
  // FitInCell rounds texel counts up, so the frame must grow to match. A 2 by 0.99 frame uses 126
  // by 63 texels at 2 / 126 units each, and its height becomes 1.
  float unitsPerTexel = std::max(extent.x, extent.y) / static_cast<float>(cell.z - 2);
  glm::vec2 centre = 0.5f * (frame.min + frame.max), half = 0.5f * glm::vec2(used.z, used.w) * unitsPerTexel;
  frame.min = centre - half;
  frame.max = centre + half;

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(used.x, used.y, used.z, used.w);
  // glClear ignores the viewport, so the scissor keeps it from wiping the neighbouring cells. It
  // covers the whole cell, including the spare border that the narrower viewport leaves undrawn.
  glEnable(GL_SCISSOR_TEST);
  glScissor(cell.x, cell.y, cell.z, cell.w);
  glClearColor(0.f, 0.f, 0.5f, 0.5f);
  gl::ClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  bake_->Use();
  bake_->Set("uViewProjection", BakeProjection(axes_, frame, farthest));
  bake_->Set("uBaseY", 0.f);
  bake_->Set("uHeight", 1.f);
  // Base red, accent green: the picture keeps each texel's share of either, times its shade.
  MeshInstance marker;
  marker.color = glm::vec4(1.f, 0.f, 0.f, 0.f);
  marker.accent = glm::vec4(0.f, 1.f, 0.f, 1.f);
  GpuMesh(mesh).Draw({marker});
  // The smaller levels from the picture itself, averaging only what is the piece's.
  std::vector<unsigned char> texels(static_cast<size_t>(cell.z) * static_cast<size_t>(cell.w) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reads from the atlas framebuffer, so it must come before the switch back to framebuffer 0.
  glReadPixels(cell.x, cell.y, cell.z, cell.w, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Sizes run 64, 32 and so on to 1 for levels 1 to 7. Cell corners are multiples of 128, so the
  // shifts below stay exact at each level.
  for (int level = 1, size = cell.z; size > 1; ++level) {
    texels = HalveSprite(texels, size);
    size /= 2;
    glTexSubImage2D(GL_TEXTURE_2D, level, cell.x >> level, cell.y >> level, size, size, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

  // The key is entered only once its picture is finished, so a hit at the top of this method is a
  // complete sprite.
  Sprite& sprite = sprites_[key];
  sprite.frame = frame;
  sprite.uv = glm::vec4(used.x, used.y, used.x + used.z, used.y + used.w) / static_cast<float>(kSize);
  sprite.quad = std::make_unique<GpuMesh>(UnitQuad());
  return &sprite;
}

void SpriteAtlas::BeginDraw(const Light& light) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDisable(GL_CULL_FACE);
  draw_->Use();
  draw_->Set("uViewProjection", light.viewProjection);
  draw_->Set("uRight", axes_.right);
  draw_->Set("uUp", axes_.up);
  draw_->Set("uForward", axes_.forward);
  draw_->Set("uSunDirection", light.sunDirection);
  draw_->Set("uSunColor", light.sunColor);
  draw_->Set("uAmbient", light.ambient);
  draw_->Set("uSkyColor", light.skyColor);
  draw_->Set("uAtlas", 0);
}

// Relies on the program and atlas texture bound by BeginDraw; only the values that differ between
// sprites are set here.
void SpriteAtlas::Draw(const Sprite& sprite, const std::vector<MeshInstance>& instances) {
  draw_->Set("uFrame", glm::vec4(sprite.frame.min, sprite.frame.max));
  draw_->Set("uNearest", sprite.frame.nearest);
  draw_->Set("uCell", sprite.uv);
  sprite.quad->Draw(instances);
}

void SpriteAtlas::EndDraw() { glEnable(GL_CULL_FACE); }

}  // namespace cb

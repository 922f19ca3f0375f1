#pragma once
// Pictures of whole pieces for a board of thousands: each mesh key drawn once, at its full detail,
// as the board's camera sees it, into a cell of one texture; a crowded board then draws every piece
// as one camera-facing quad (4 vertices instead of about a hundred). The cells keep which part of
// each pixel is the base colour and which the accent, and the surface's normal, so every piece is
// tinted in its own colours and lit by the light of the moment. The camera is orthographic and
// never tilts, so a picture from one turn of the piece looks like the piece from any other.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/gpu_mesh.h"
#include "platform/sdl/mesh_data.h"

namespace cb {

class GlProgram;

// The board camera's directions in the world: right and up on the screen, forward into it.
struct SpriteAxes {
  glm::vec3 right{1.f, 0.f, 0.f}, up{0.f, 1.f, 0.f}, forward{0.f, 0.f, 1.f};
  // The axes of a view-projection matrix (orthographic or not: its directions at the centre).
  static SpriteAxes Of(const glm::mat4& viewProjection);
  bool SameAs(const SpriteAxes& other) const;
};

// Where a mesh's picture lies around its origin, in world units along the axes (at scale 1):
// the rectangle it covers on the screen, and the nearest its surface comes to the viewer whatever
// way the piece is turned about the vertical (the quad stands there, so it is never behind any of
// the piece's own points and never sinks into the ground under it).
struct SpriteFrame {
  glm::vec2 min{0.f}, max{0.f};
  float nearest = 0.f;
};
SpriteFrame FrameOf(const MeshData& mesh, const SpriteAxes& axes);

// Where cell `index` of the atlas lies, in texels (x, y, width, height), and how a frame of this
// shape fits into it: the texel rectangle it uses, centred, with a texel spare on each side.
glm::ivec4 AtlasCell(int index);
glm::ivec4 FitInCell(const glm::ivec4& cell, const SpriteFrame& frame);

// One mipmap step of a square cell of RGBA texels (`size` a side, even): each texel of the half
// as large result is the average of the covered ones among its four (a piece's, not the space
// around it), and empty unless at least two are. Plain averaging would mix the empty space into
// the edges and draw every piece with a dark rim from afar.
std::vector<unsigned char> HalveSprite(const std::vector<unsigned char>& texels, int size);
bool SpriteTexelCovered(const unsigned char* texel);

class SpriteAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kCellSize = 128;
  static constexpr int kCells = (kSize / kCellSize) * (kSize / kCellSize);

  struct Sprite {
    SpriteFrame frame;     // grown to the texel rectangle's edges
    glm::vec4 uv{0.f};     // the texel rectangle in texture coordinates (min x, min y, max x, max y)
    std::unique_ptr<GpuMesh> quad;  // a unit quad of its own, so each key's instances upload alone
  };
  // The light a frame's sprites are drawn in (the lit meshes' terms).
  struct Light {
    glm::mat4 viewProjection{1.f};
    glm::vec3 sunDirection{0.f, -1.f, 0.f}, sunColor{1.f}, ambient{0.5f}, skyColor{1.f};
  };

  SpriteAtlas();
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  bool Build();
  // Forgets every picture when the camera turns; they are drawn again as they are needed.
  void SetAxes(const SpriteAxes& axes);
  // The key's picture, drawn now on first use (which leaves the frame buffer and viewport to the
  // caller to set again); null for a key the atlas has no room left for.
  const Sprite* SpriteFor(const std::string& key);
  int baked() const { return static_cast<int>(sprites_.size()); }

  void BeginDraw(const Light& light);
  void Draw(const Sprite& sprite, const std::vector<MeshInstance>& instances);
  void EndDraw();

 private:
  std::unique_ptr<GlProgram> bake_, draw_;
  unsigned texture_ = 0, depth_ = 0, fbo_ = 0;
  SpriteAxes axes_;
  std::map<std::string, Sprite> sprites_;
  int nextCell_ = 0;
};

}  // namespace cb

#pragma once
// Draws the board: every MeshRenderer by its mesh key with one instanced draw call per key and
// pass (shadow map from the sun, lit colour, outline), plus line renderers. Objects tagged "Floor"
// or "Sell" without a renderer of their own get the board and the volcano. Reads the scene only.
// Objects out of view are left out (and cast no shadow unless it can reach the view). A crowded
// view (more than kCrowdedView objects) or a far zoom draws coarse meshes, a very crowded or very
// far one tiny meshes, and a crowded one trades the shadow map for soft blobs under the elements.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/app_service.h"
#include "platform/render/render_queries.h"
#include "platform/sdl/gpu_mesh.h"
#include "platform/sdl/sprite_atlas.h"

namespace cb {

class App;
class BlobShadows;
class SpriteAtlas;
class GlProgram;

// The catalogue's look of an element kind: used when a material has no "_Color" (or no
// "_AccentColor").
struct MeshLook {
  glm::vec4 color{1.f};
  glm::vec4 accent{1.f};
  bool hasAccent = false;
};

// What one frame drew, for tests and the inspector.
struct RenderStats {
  int meshDrawCalls = 0;
  int instances = 0;
  int outlined = 0;
  int lineDrawCalls = 0;
  int culled = 0;       // left out: out of view
  int vertices = 0;     // mesh vertices times instances, every pass (what a software vertex stage shades)
  int triangles = 0;    // ... and their triangles
  int blobs = 0;        // blob shadows drawn (crowded views)
  int sprites = 0;      // pieces drawn as pictures from the sprite atlas
  bool coarse = false;  // coarse or tiny meshes this frame
  MeshDetail detail = MeshDetail::Full;
  double seconds = 0.0;  // spent in Render (submitting; a software renderer also shades vertices here)
  double gatherSeconds = 0.0;  // ... of it collecting, placing, batching and sorting the draw items
};

class SceneRenderer : public AppService {
 public:
  static constexpr int kCrowdedView = 300;
  // Below this many pixels per world unit meshes lose their small parts anyway.
  static constexpr float kCoarsePixelsPerUnit = 20.f;
  // A view this crowded, or this far out, draws tiny meshes.
  static constexpr int kVeryCrowdedView = 600;
  static constexpr float kTinyPixelsPerUnit = 10.f;
  // The detail for a view with this many shadow casters in it, at this zoom.
  static MeshDetail DetailFor(int castersInView, float pixelsPerUnit);
  // A view this crowded draws its pieces as pictures (one quad each) instead of meshes.
  static constexpr int kSpriteView = 600;
  static bool DrawsSprites(int castersInView) { return castersInView > kSpriteView; }
  // Whether a mesh key can be drawn as a picture: pieces, not the board's scenery.
  static bool HasSprite(const std::string& key);
  // Where a draw item's mesh is placed in the world: its object's pose with the mesh fitted to
  // the collider (before the walk and the working swing).
  static glm::mat4 ModelOf(const MeshDrawItem& item);

  explicit SceneRenderer(App& app);
  ~SceneRenderer() override;

  // Looks by element (object) name, and by mesh key for objects named otherwise.
  void SetLooks(std::map<std::string, MeshLook> byName, std::map<std::string, MeshLook> byMesh);
  // The board's size when a "Floor" object has no renderer (x and z, before the object's scale).
  glm::vec2 defaultBoardSize{18.f, 14.f};
  // Whether a very crowded view may draw its pieces as pictures (benchmarks compare both ways).
  bool allowSprites = true;

  void Render() override;
  // Frees the GPU objects while the context still exists; the renderer draws nothing afterwards.
  void ReleaseGpuResources();
  const RenderStats& stats() const { return stats_; }
  // A signature of the last frame's picture of the board: every drawn piece's placement and
  // colours, the view and the light. Equal from frame to frame while nothing on the board moves.
  uint64_t pictureHash() const { return pictureHash_; }
  // While the loop rests: a frame whose picture is the one drawn last is prepared but not drawn
  // (skippedDraw), and DrawPrepared draws it after all if the frame is shown.
  void SetMayReuseLastPicture(bool may) { mayReuse_ = may; }
  bool skippedDraw() const { return skipped_; }
  void DrawPrepared();
  const glm::mat4& viewProjection() const { return viewProjection_; }

 private:
  struct Batch {
    std::vector<MeshInstance> lit, shadow, outline;
    const SpriteAtlas::Sprite* sprite = nullptr;  // drawn as pictures this frame
  };
  // What a piece's renderer needs looked up by name (its mesh, batch and look), remembered from
  // frame to frame and looked up again when its mesh key or its object's name changes.
  struct ItemMemo {
    std::string key;   // the mesh key when remembered
    std::string name;  // the object's name when its look was looked up
    const MeshLook* look = nullptr;
    GpuMesh* meshes[3] = {nullptr, nullptr, nullptr};  // by MeshDetail, made when first asked for
    Batch* batch = nullptr;
    bool knownKey = false;
    float restDepth = 0.f;
  };
  // Where one draw item stands this frame.
  struct Placement {
    ItemMemo* memo = nullptr;  // null for the scenery the renderer adds
    glm::mat4 model{1.f};
    glm::vec3 centre{0.f};
    float radius = 0.f;
    bool inView = false;
    bool shadowInView = false;
  };
  void EnsureReady();
  void AddScenery(DrawList& list);
  void PlaceItems(const DrawList& list);
  void BuildBatches(const DrawList& list);
  MeshInstance InstanceOf(const MeshDrawItem& item, const Placement& at);
  const MeshLook* LookOf(const MeshDrawItem& item);
  ItemMemo* MemoOf(const MeshDrawItem& item);
  GpuMesh& MeshOf(const MeshDrawItem& item, const Placement& at, MeshDetail detail);
  GpuMesh& MeshFor(const std::string& key, MeshDetail detail = MeshDetail::Full);
  void ComputeView();
  void ComputeSun();
  void FitShadowMap(const DrawList& list);
  // Each batch's lit instances nearest the viewer first.
  void SortNearestFirst();
  void CountGeometry(const GpuMesh& mesh, size_t instances);
  void ShadowPass();
  void LitPass();
  void PrepareSprites();
  void SpritePass();
  void BlobPass();
  void OutlinePass();
  void LinePass(const DrawList& list);
  void HashPicture(const DrawList& list);

  App& app_;
  bool ready_ = false;
  bool failed_ = false;
  std::unique_ptr<GlProgram> lit_, litUnshadowed_, shadow_, outline_, line_;
  std::unique_ptr<BlobShadows> blobShadows_;
  std::unique_ptr<SpriteAtlas> sprites_;
  std::map<std::string, std::unique_ptr<GpuMesh>> meshes_[3];  // by MeshDetail
  std::map<std::string, Batch> batches_;
  std::map<std::string, MeshLook> looksByName_, looksByMesh_;
  std::unordered_map<const MeshRenderer*, ItemMemo> memos_;
  DrawList list_;
  std::vector<Placement> placements_;
  std::vector<glm::vec4> blobs_;
  std::vector<std::pair<float, size_t>> sortKeys_;
  std::vector<MeshInstance> sorted_;
  float groundY_ = 0.f;

  unsigned shadowFbo_ = 0, shadowTexture_ = 0;
  int shadowSize_ = 1024;
  unsigned lineVao_ = 0, lineBuffer_ = 0;

  glm::mat4 viewProjection_{1.f};
  glm::mat4 lightViewProjection_{1.f};
  glm::vec3 sunDirection_{0.f, -1.f, 0.f};
  glm::vec3 sunColor_{1.f};
  glm::vec3 ambient_{0.4f};
  glm::vec3 skyColor_{0.6f, 0.75f, 0.9f};
  glm::vec4 clearColor_{0.35f, 0.55f, 0.75f, 1.f};
  float pixelWorldSize_ = 0.02f;  // world units per pixel, for outline width
  bool sunUp_ = true;       // the sun casts shadows at all
  bool shadowsOn_ = true;   // ... through the shadow map this frame
  bool crowded_ = false;
  bool spriteView_ = false;  // pieces as pictures this frame
  MeshDetail detail_ = MeshDetail::Full;
  RenderStats stats_;
  uint64_t pictureHash_ = 0;
  uint64_t drawnHash_ = 0;  // the picture last drawn into the frame buffer
  bool drawnValid_ = false;
  bool mayReuse_ = false;
  bool skipped_ = false;
};

}  // namespace cb

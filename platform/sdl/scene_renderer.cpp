/*
 * Draws the game's scene with OpenGL, one instanced batch per mesh key. Render gathers the items,
 * works out view and sun, places and culls every item, then fills and sorts the batches; each step
 * reads what the earlier ones left in members, so their order matters. A hash of the prepared
 * picture decides whether DrawPrepared has to run at all. As the view gets crowded or small on
 * screen, the renderer moves to coarser meshes, blob shadows in place of the shadow map, and
 * sprites. Memos kept per renderer spare the lookups by key and name on later frames.
 */
#include "platform/sdl/scene_renderer.h"

#include "platform/sdl/gl_api.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/app.h"
#include "platform/core/idle_detector.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdl/blob_shadows.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/scene_shaders.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/view_frustum.h"

namespace cb {
namespace {

constexpr const char* kAccentColor = "_AccentColor";

// Gives each object a steady offset between 0 and 6.282, added to its animation time so that
// neighbours do not hop in step. A hash of 7000 gives 717, so 0.717.
float PhaseOf(const void* p) {
  size_t h = std::hash<const void*>()(p);
  return static_cast<float>(h % 6283) / 1000.f;
}

// An outline that is almost black or almost transparent counts as none.
bool Visible(glm::vec4 outline) { return std::max({outline.r, outline.g, outline.b}) > 0.02f && outline.a > 0.01f; }

// The collider's extent (x, y, z) and centre, in the object's local units.
bool ColliderBox(const GameObject& object, glm::vec3& size, glm::vec3& centre) {
  const Collider* c = object.GetComponent<Collider>();
  // Without a collider size and centre stay unset, so the caller must not read them after false.
  if (!c) return false;
  ShapeDesc shape = c->Shape();
  centre = c->center;
  switch (shape.kind) {
    case ShapeKind::Box: size = shape.size; break;
    case ShapeKind::Sphere: size = glm::vec3(2.f * shape.radius); break;
    case ShapeKind::Capsule: {
      size = glm::vec3(2.f * shape.radius);
      // The height replaces the diameter along the capsule's own axis: radius 0.5, height 2 and
      // direction 1 give 1 x 2 x 1. The clamp keeps the index inside the vector.
      size[std::clamp(shape.direction, 0, 2)] = shape.height;
      break;
    }
  }
  return true;
}

bool HasOwnRenderer(const GameObject& object) { return object.GetComponentInChildren<MeshRenderer>() != nullptr; }

// The largest scale among the matrix's three axes. Multiplying a bounding radius by it keeps the
// sphere around the mesh even when the scale is uneven.
float LongestAxis(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The walk's hop and waddle, worked out once per object as a turn about the feet and a lift (no
// sine per vertex: software renderers shade vertices on the calling thread).
glm::mat4 WalkOf(float t, float baseY, float height) {
  float sway = std::sin(t * 9.f) * 0.09f;
  // The absolute value gives two hops for each full sway, one per step. A mesh 1.4 high rises by
  // up to 0.112; anything lower than 0.5 hops as if it were 0.5 high, by up to 0.04.
  float hop = std::abs(std::sin(t * 9.f)) * 0.08f * std::max(height, 0.5f);
  // Applied to a point from the last factor to the first: the feet go down to the origin, the body
  // turns about them, then it returns to its base height plus the hop.
  glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(0.f, baseY + hop, 0.f));
  m = glm::rotate(m, sway, glm::vec3(0.f, 0.f, 1.f));
  return glm::translate(m, glm::vec3(0.f, -baseY, 0.f));
}

// The working chop's angle at the top of the mesh; the shader bends the mesh by its height.
float ChopOf(float t) { return (0.5f + 0.5f * std::sin(t * 7.f)) * 0.35f; }

// Meshes are made at one size per key; kinds that share a key (a twig of wood and a fallen log,
// a rabbit and a wolf) are fitted to their own collider. The floor spreads over its ground box and
// a key without a mesh becomes a box of the collider's size.
glm::mat4 FitToCollider(const MeshRenderer& renderer, const std::string& key, bool knownKey, float restDepth) {
  glm::vec3 size, centre;
  if (!ColliderBox(*renderer.gameObject(), size, centre)) return glm::mat4(1.f);
  // Tested before the nominal height, because the floor is a known key with a rest depth of 0 and
  // would otherwise keep its unit size. Its thickness is not stretched.
  if (key == "floor") return glm::scale(glm::mat4(1.f), glm::vec3(size.x, 1.f, size.z));
  if (!knownKey) return glm::scale(glm::translate(glm::mat4(1.f), centre), size);
  float nominal = 2.f * restDepth;
  // Keys without a height, such as the volcano, keep their size; this also keeps the division
  // below from meeting a zero.
  if (nominal <= 0.f) return glm::mat4(1.f);
  // One factor for all three axes, taken from the height, so proportions hold. A mesh 1.4 high in
  // a collider 0.7 high gets 0.5; one 2.4 high in a collider 0.6 high would get 0.25 and is held
  // at 0.4.
  float k = std::clamp(size.y / nominal, 0.4f, 2.5f);
  if (std::abs(k - 1.f) < 0.02f) return glm::mat4(1.f);
  return glm::scale(glm::mat4(1.f), glm::vec3(k));
}

}  // namespace

SceneRenderer::SceneRenderer(App& app) : app_(app) {}

SceneRenderer::~SceneRenderer() { ReleaseGpuResources(); }

void SceneRenderer::ReleaseGpuResources() {
  // A failed build leaves ready_ false but the programs allocated, so lit_ is checked as well.
  // After a release both are empty and a second call returns here.
  if (!ready_ && !lit_) return;
  ready_ = false;
  // Keeps EnsureReady from building everything again: a Render after the release only clears the
  // screen.
  failed_ = true;
  memos_.clear();  // they point at the meshes
  for (auto& meshes : meshes_) meshes.clear();
  blobShadows_.reset();
  sprites_.reset();
  lit_.reset();
  litUnshadowed_.reset();
  shadow_.reset();
  outline_.reset();
  line_.reset();
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  if (lineBuffer_) glDeleteBuffers(1, &lineBuffer_);
  if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
  shadowFbo_ = shadowTexture_ = lineBuffer_ = lineVao_ = 0;
}

void SceneRenderer::SetLooks(std::map<std::string, MeshLook> byName, std::map<std::string, MeshLook> byMesh) {
  looksByName_ = std::move(byName);
  looksByMesh_ = std::move(byMesh);
  // Memos hold pointers into the two maps just replaced, so they must go before the next frame
  // reads a look.
  memos_.clear();
}

// Called on every Render but does its work once. A failure is remembered in failed_, so a broken
// build is not tried again each frame.
void SceneRenderer::EnsureReady() {
  if (ready_ || failed_) return;
  lit_ = std::make_unique<GlProgram>();
  litUnshadowed_ = std::make_unique<GlProgram>();
  shadow_ = std::make_unique<GlProgram>();
  outline_ = std::make_unique<GlProgram>();
  line_ = std::make_unique<GlProgram>();
  blobShadows_ = std::make_unique<BlobShadows>();
  bool ok = lit_->Build(shaders::kMeshVertex, shaders::kLitFragment) &&
            litUnshadowed_->Build(shaders::kMeshVertex, shaders::kLitFragment, "#define NO_SHADOW_MAP\n") &&
            blobShadows_->Build() &&
            shadow_->Build(shaders::kMeshVertex, shaders::kShadowFragment) &&
            outline_->Build(shaders::kMeshVertex, shaders::kOutlineFragment, "#define OUTLINE_PASS\n") &&
            line_->Build(shaders::kLineVertex, shaders::kLineFragment);
  if (!ok) {
    Log::Error("renderer: shaders failed to build; the board is not drawn");
    failed_ = true;
    return;
  }
  sprites_ = std::make_unique<SpriteAtlas>();
  // The atlas is optional: with sprites_ empty PlaceItems never turns spriteView_ on, and the
  // batches stay meshes.
  if (!sprites_->Build()) {
    Log::Warning("renderer: no sprite atlas on this GPU; crowds are drawn as meshes");
    sprites_.reset();
  }
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // In compare mode a lookup returns the outcome of a depth test instead of the stored depth, and
  // linear filtering can soften the edge between lit and shaded.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // The frame buffer has depth and no colour, so both the draw and the read buffer are set to
  // none.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Warning("renderer: no shadow map on this GPU");
    glDeleteFramebuffers(1, &shadowFbo_);
    // A zero here is what FitShadowMap reads as no shadow map; drawing goes on without one.
    shadowFbo_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineBuffer_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glEnableVertexAttribArray(0);
  // Seven floats per vertex, three for the position and four for the colour: a stride of 28 bytes
  // with the colour at byte 12. LinePass must write the same layout.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  ready_ = true;
}

// Builds a mesh the first time its key is asked for at a detail, then serves it from the cache.
// Memos keep the address of the result; each mesh sits in its own allocation, so a growing cache
// does not move it.
GpuMesh& SceneRenderer::MeshFor(const std::string& key, MeshDetail detail) {
  auto& meshes = meshes_[static_cast<int>(detail)];
  auto it = meshes.find(key);
  if (it != meshes.end()) return *it->second;
  if (detail == MeshDetail::Full && !IsKnownMeshKey(key)) Log::Info("renderer: no mesh for \"" + key + "\", drawing a box");
  MeshData data = BuildMesh(key, detail);
  return *meshes.emplace(key, std::make_unique<GpuMesh>(data)).first->second;
}

// Only pieces with a height qualify. Scenery, effects and unknown keys are drawn as meshes even in
// a sprite view.
bool SceneRenderer::HasSprite(const std::string& key) { return IsKnownMeshKey(key) && MeshRestDepth(key) > 0.f; }

// Either a crowd or a small scale on screen is enough to lower the detail. Tiny is tested first so
// that it wins where the limits for both are passed.
MeshDetail SceneRenderer::DetailFor(int castersInView, float pixelsPerUnit) {
  if (castersInView > kVeryCrowdedView || pixelsPerUnit < kTinyPixelsPerUnit) return MeshDetail::Tiny;
  if (castersInView > kCrowdedView || pixelsPerUnit < kCoarsePixelsPerUnit) return MeshDetail::Coarse;
  return MeshDetail::Full;
}

void SceneRenderer::ComputeView() {
  Camera* camera = Camera::main();
  if (camera) {
    viewProjection_ = camera->ProjectionMatrix() * camera->ViewMatrix();
    clearColor_ = camera->backgroundColor;
    // The orthographic size is half the view's height, so a size of 10 on a screen 1000 pixels
    // high makes a pixel 0.02 units. The lower bound of 1 avoids dividing by zero when the screen
    // has no height.
    pixelWorldSize_ = 2.f * camera->orthographicSize / static_cast<float>(std::max(Screen::height, 1));
    return;
  }
  // No camera in the scene (the menu): a view of the board from the south, above at an angle.
  float size = 7.f, aspect = static_cast<float>(Screen::width) / static_cast<float>(std::max(Screen::height, 1));
  glm::mat4 view = glm::lookAt(glm::vec3(0, 14, -14), glm::vec3(0), glm::vec3(0, 1, 0));
  // lookAt looks down -z; mirror x so +x stays on the right as it does for the game's cameras.
  view = glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1)) * view;
  glm::mat4 proj = glm::ortho(-size * aspect, size * aspect, -size, size, 0.1f, 100.f);
  viewProjection_ = proj * view;
  pixelWorldSize_ = 2.f * size / static_cast<float>(std::max(Screen::height, 1));
}

// Works out the sun and ambient terms, with a fixed slanting sun when the scene has none. It reads
// clearColor_, so ComputeView has to run first, and it must precede PlaceItems, which needs the
// sun's direction to find shadows.
void SceneRenderer::ComputeSun() {
  Light* sun = Light::sun();
  glm::vec3 direction = sun ? sun->Direction() : glm::normalize(glm::vec3(0.35f, -1.f, 0.55f));
  float intensity = sun ? sun->intensity : 1.f;
  glm::vec3 color = sun ? glm::vec3(sun->color) : glm::vec3(1.f, 0.96f, 0.88f);
  sunDirection_ = glm::normalize(direction);
  // A sun below the horizon lights nothing; the ambient keeps the night readable.
  float above = glm::clamp(-sunDirection_.y * 3.f, 0.f, 1.f);
  // The direction is the way the light travels, so a high sun has a negative y. It fades in as it
  // climbs: y = -0.2 gives 0.6 of its strength, and from about -0.33 down it has all of it.
  sunColor_ = color * intensity * above * 0.75f;
  float day = glm::clamp(intensity, 0.f, 1.5f);
  // Night keeps a cool moonlit ambient so the board stays readable.
  float daylight = glm::clamp(day, 0.f, 1.f);
  ambient_ = glm::mix(glm::vec3(0.55f, 0.62f, 0.9f), glm::vec3(1.f, 0.97f, 0.92f), daylight) * (0.58f + 0.04f * daylight);
  // White with a fifth of the clear colour's hue. Dividing by the colour's length takes out most
  // of its brightness, so a dark background tints the light without dimming it much; 0.01 guards
  // against black.
  skyColor_ = glm::mix(glm::vec3(1.f), glm::vec3(clearColor_) / std::max(0.01f, glm::length(glm::vec3(clearColor_)) / 1.7f), 0.2f);
  sunUp_ = above > 0.05f;
}

void SceneRenderer::FitShadowMap(const DrawList& list) {
  // Relies on PlaceItems for crowded_ and the placements. In a crowded view the blobs take over
  // from the map.
  shadowsOn_ = shadowFbo_ != 0 && sunUp_ && !crowded_;
  if (!shadowsOn_) return;
  // Fitted to what is seen and what shadows it, so a wide board does not thin out the map.
  glm::vec3 lo(1e9f), hi(-1e9f);
  bool any = false;
  for (size_t i = 0; i < list.meshes.size(); ++i) {
    if (!placements_[i].inView && !placements_[i].shadowInView) continue;
    glm::vec3 p(list.meshes[i].world[3]);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    any = true;
  }
  if (!any) lo = hi = glm::vec3(0.f);
  glm::vec3 centre = 0.5f * (lo + hi);
  // Only origins are measured, so 3 units are added for the bodies around them. Origins spread
  // over 8 by 6 have a diagonal of 10 and give 5 + 3 = 8. The cap of 40 stops a stray far object
  // from making the map too coarse.
  float radius = std::min(glm::length(hi - lo) * 0.5f + 3.f, 40.f);
  // lookAt breaks down when up runs along the view direction, so a sun almost overhead uses z
  // instead.
  glm::vec3 up = std::abs(sunDirection_.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stands two radii before the centre and the far plane four radii from the eye, leaving
  // as much depth behind the centre as in front of it.
  glm::mat4 view = glm::lookAt(centre - sunDirection_ * (radius * 2.f), centre, up);
  glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4.f);
  lightViewProjection_ = proj * view;
}

glm::mat4 SceneRenderer::ModelOf(const MeshDrawItem& item) {
  if (!item.renderer) return item.world;
  const std::string& key = *item.mesh;
  return item.world * FitToCollider(*item.renderer, key, IsKnownMeshKey(key), MeshRestDepth(key));
}

// Finds or makes the remembered lookups for a renderer, and returns null for scenery, which has
// none. The batch pointer is set last and marks a filled memo. It stays valid because BuildBatches
// empties the batches and does not erase them.
SceneRenderer::ItemMemo* SceneRenderer::MemoOf(const MeshDrawItem& item) {
  if (!item.renderer) return nullptr;
  ItemMemo& memo = memos_[item.renderer];
  if (memo.batch && memo.key == *item.mesh) return &memo;
  // New, or its key changed (a renderer reborn at the same address, too): look it all up again.
  memo = ItemMemo{};
  memo.key = *item.mesh;
  memo.knownKey = IsKnownMeshKey(memo.key);
  memo.restDepth = MeshRestDepth(memo.key);
  memo.meshes[static_cast<int>(MeshDetail::Full)] = &MeshFor(memo.key);
  memo.batch = &batches_[memo.key];
  return &memo;
}

GpuMesh& SceneRenderer::MeshOf(const MeshDrawItem& item, const Placement& at, MeshDetail detail) {
  if (!at.memo) return MeshFor(*item.mesh, detail);
  // A reference to the memo's slot, so a mesh first needed at this detail is stored there for the
  // next frames.
  GpuMesh*& mesh = at.memo->meshes[static_cast<int>(detail)];
  if (!mesh) mesh = &MeshFor(*item.mesh, detail);
  return *mesh;
}

// Fills one placement per item, at the same index, and settles the crowding, sprite and detail
// choices for the frame. Placements point into memos_, which is why stale memos are cleared before
// the loop and not during it.
void SceneRenderer::PlaceItems(const DrawList& list) {
  ViewFrustum view(viewProjection_);
  placements_.resize(list.meshes.size());
  groundY_ = 0.f;
  int seen = 0;
  // Forget the renderers long gone.
  if (memos_.size() > 2 * list.meshes.size() + 64) memos_.clear();
  for (size_t i = 0; i < list.meshes.size(); ++i) {
    const MeshDrawItem& item = list.meshes[i];
    Placement& at = placements_[i];
    at.memo = MemoOf(item);
    at.model = at.memo ? item.world * FitToCollider(*item.renderer, at.memo->key, at.memo->knownKey, at.memo->restDepth)
                       : item.world;
    // The full mesh gives the bounds whatever ends up being drawn, because the detail is not known
    // until all the items in view are counted.
    const GpuMesh& mesh = MeshOf(item, at, MeshDetail::Full);
    at.centre = glm::vec3(at.model * glm::vec4(mesh.boundsCentre(), 1.f));
    // A little spare for the walk hop and the working swing.
    at.radius = mesh.boundsRadius() * LongestAxis(at.model) * 1.15f + 0.05f;
    at.inView = view.Touches(at.centre, at.radius);
    at.shadowInView = false;
    // Counts only what casts shadows, so the floor does not add to the crowd.
    if (at.inView && item.castShadows) ++seen;
    if (*item.mesh == "floor") groundY_ = at.model[3].y;  // the board's top face is its origin
  }
  crowded_ = seen > kCrowdedView;
  spriteView_ = allowSprites && sprites_ != nullptr && DrawsSprites(seen);
  detail_ = DetailFor(seen, 1.f / std::max(pixelWorldSize_, 1e-6f));
  // With no shadow map to fill, the search for casters out of view is pointless. A very low sun is
  // left out too, since its shadows stretch without useful limit and the division below would grow
  // huge.
  if (crowded_ || !sunUp_ || sunDirection_.y > -0.05f) return;
  // A caster out of view still matters when its shadow falls into it: test the stretch from the
  // object down to where the sun puts its shadow on the ground.
  for (size_t i = 0; i < list.meshes.size(); ++i) {
    Placement& at = placements_[i];
    if (at.inView || !list.meshes[i].castShadows) continue;
    // From the top of the object's sphere to the ground: a centre at 1 with radius 0.5 over ground
    // at 0 drops 1.5. With a sun of y = -0.6 the shadow ends 2.5 units along the ray; the limit is
    // 30.
    float drop = std::max(0.f, at.centre.y + at.radius - groundY_);
    glm::vec3 reach = sunDirection_ * std::min(drop / -sunDirection_.y, 30.f);
    // One sphere about the middle of that stretch, wide enough for the object at either end. It
    // may accept a little too much, which only costs an extra caster.
    at.shadowInView = view.Touches(at.centre + 0.5f * reach, at.radius + 0.5f * glm::length(reach));
  }
}

const MeshLook* SceneRenderer::LookOf(const MeshDrawItem& item) {
  if (item.renderer) {
    std::string kind = item.renderer->gameObject()->name;
    // Copies made at run time share the look of their source: "Tree (Clone)" is looked up as
    // "Tree". The name is tried before the mesh, so kinds that share a mesh can still differ.
    if (size_t cut = kind.find(" (Clone)"); cut != std::string::npos) kind.resize(cut);
    if (auto byName = looksByName_.find(kind); byName != looksByName_.end()) return &byName->second;
  }
  auto byMesh = looksByMesh_.find(*item.mesh);
  return byMesh != looksByMesh_.end() ? &byMesh->second : nullptr;
}

MeshInstance SceneRenderer::InstanceOf(const MeshDrawItem& item, const Placement& at) {
  MeshInstance inst;
  const Material* material =
      item.renderer && !item.renderer->materials.empty() ? &item.renderer->materials.front() : nullptr;
  // Remembered per renderer; the name is compared again so a renamed object looks itself up afresh.
  const MeshLook* look = nullptr;
  if (at.memo) {
    const std::string& name = item.renderer->gameObject()->name;
    // A new memo has an empty name, which would match an unnamed object before its look was ever
    // found; so an empty name is always looked up.
    if (at.memo->name != name || at.memo->name.empty()) {
      at.memo->name = name;
      at.memo->look = LookOf(item);
    }
    look = at.memo->look;
  } else {
    look = LookOf(item);
  }
  // A colour set on the material wins, then the look's colour, then the item's base colour.
  inst.color = material && material->FindColor(Material::kColor) ? item.baseColor : look ? look->color : item.baseColor;
  if (const glm::vec4* accent = material ? material->FindColor(kAccentColor) : nullptr) {
    inst.accent = *accent;
  } else if (look && look->hasAccent) {
    inst.accent = look->accent;
  } else {
    // With no accent from the material or the look, a darker shade of the main colour serves: 0.8
    // becomes 0.56.
    inst.accent = glm::vec4(glm::vec3(inst.color) * 0.7f, 1.f);
  }
  // The time is wrapped while still a double, because a float holding a long session's seconds
  // would be too coarse for smooth motion.
  float t = static_cast<float>(std::fmod(Time::time, 1000.0)) + PhaseOf(item.renderer);
  glm::mat4 placed = at.model;
  if (item.animation & kAnimWalk) {
    // The walk turns about the base of the mesh actually drawn, so the detail must have been
    // chosen by now.
    const GpuMesh& mesh = MeshOf(item, at, detail_);
    placed = at.model * WalkOf(t, mesh.baseY(), mesh.height());
  }
  inst.SetModel(placed);
  // The fourth component carries the chop angle to the shader, 0 to 0.35, and not an alpha. It is
  // written last, over whatever alpha the colour brought.
  inst.color.w = (item.animation & kAnimWorking) ? ChopOf(t) : 0.f;
  return inst;
}

// Adds a board and a volcano for tagged objects that have no mesh renderer on them or below them;
// those that do would be drawn twice. The keys are static because the items keep pointers to them.
// These items have no renderer, and BuildBatches knows them by that.
void SceneRenderer::AddScenery(DrawList& list) {
  static const std::string floorKey = "floor", volcanoKey = "volcano";
  for (const auto& [tag, key] : {std::pair<const char*, const std::string*>{"Floor", &floorKey},
                                 std::pair<const char*, const std::string*>{"Sell", &volcanoKey}}) {
    for (GameObject* object : app_.FindAllWithTag(tag)) {
      if (HasOwnRenderer(*object)) continue;
      MeshDrawItem& item = list.meshes.emplace_back();
      item.mesh = key;
      item.world = object->transform().LocalToWorld();
      if (key == &floorKey) {
        item.world = item.world * glm::scale(glm::mat4(1.f), glm::vec3(defaultBoardSize.x, 1.f, defaultBoardSize.y));
        item.baseColor = glm::vec4(0.56f, 0.72f, 0.36f, 1.f);
      } else {
        item.baseColor = glm::vec4(0.42f, 0.33f, 0.3f, 1.f);
      }
      item.castShadows = key != &floorKey;
    }
  }
}

// Sorts the items into lit, shadow and outline lists by mesh key. An item out of view whose shadow
// falls into it goes to the shadow list alone and still counts as culled.
void SceneRenderer::BuildBatches(const DrawList& list) {
  for (auto& [key, batch] : batches_) {
    batch.lit.clear();
    batch.shadow.clear();
    batch.outline.clear();
  }
  blobs_.clear();
  // A view crowded enough for pictures shows little ground between them, and thousands of blended
  // discs under them cost more than the pictures themselves: no blobs there.
  const bool blobs = crowded_ && sunUp_ && !spriteView_;
  for (size_t i = 0; i < list.meshes.size(); ++i) {
    const MeshDrawItem& item = list.meshes[i];
    const Placement& at = placements_[i];
    bool casts = item.castShadows && shadowsOn_ && (at.inView || at.shadowInView);
    if (!at.inView && !casts) {
      ++stats_.culled;
      continue;
    }
    Batch& batch = at.memo ? *at.memo->batch : batches_[*item.mesh];
    MeshInstance inst = InstanceOf(item, at);
    // Set after InstanceOf, so these colours replace the accent it worked out for scenery.
    if (item.renderer == nullptr && *item.mesh == "floor") {
      inst.accent = glm::vec4(0.55f, 0.38f, 0.24f, 1.f);  // the board's earthen rim
    } else if (item.renderer == nullptr) {
      inst.accent = glm::vec4(1.f, 0.5f, 0.15f, 1.f);  // the volcano's glow
    }
    if (casts) batch.shadow.push_back(inst);
    if (!at.inView) {
      ++stats_.culled;
      continue;
    }
    batch.lit.push_back(inst);
    if (item.hasOutline && Visible(item.outlineColor)) {
      MeshInstance& rim = batch.outline.emplace_back(inst);
      // The rim takes the outline's colour but keeps the chop angle, so it bends together with the
      // body it surrounds.
      rim.color = glm::vec4(glm::vec3(item.outlineColor), inst.chop());
    }
    if (blobs && item.castShadows) {
      // Under the object, on the board; none for what has fallen below it.
      const GpuMesh& mesh = MeshOf(item, at, MeshDetail::Full);
      float bottom = at.centre.y - at.radius;
      if (bottom < groundY_ - 0.5f) continue;
      float r = mesh.footprintRadius() * LongestAxis(at.model) * 1.1f;
      // Lifted by 0.02 so the disc does not fight with the board's surface for the same depth.
      blobs_.emplace_back(at.centre.x, groundY_ + 0.02f, at.centre.z, r);
    }
  }
}

void SceneRenderer::SortNearestFirst() {
  // Depth in the view for an instance's origin (clip z over w: orthographic and perspective alike).
  const glm::vec4 zRow(viewProjection_[0][2], viewProjection_[1][2], viewProjection_[2][2], viewProjection_[3][2]);
  const glm::vec4 wRow(viewProjection_[0][3], viewProjection_[1][3], viewProjection_[2][3], viewProjection_[3][3]);
  auto depthOf = [&](const MeshInstance& m) {
    glm::vec4 origin(m.rows[0].w, m.rows[1].w, m.rows[2].w, 1.f);
    return glm::dot(zRow, origin) / std::max(glm::dot(wRow, origin), 1e-6f);
  };
  for (auto& [key, batch] : batches_) {
    if (batch.lit.size() < 2) continue;
    // Sorts small depth and index pairs first and copies each instance once afterwards. Both
    // buffers are members, so their memory is used again from batch to batch. The order holds
    // within a batch only.
    sortKeys_.clear();
    for (size_t i = 0; i < batch.lit.size(); ++i) sortKeys_.emplace_back(depthOf(batch.lit[i]), i);
    // Stable, so a still board keeps one order and one picture signature from frame to frame.
    std::stable_sort(sortKeys_.begin(), sortKeys_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_.clear();
    for (const auto& [depth, i] : sortKeys_) sorted_.push_back(batch.lit[i]);
    batch.lit.swap(sorted_);
  }
}

void SceneRenderer::CountGeometry(const GpuMesh& mesh, size_t instances) {
  stats_.vertices += mesh.vertexCount() * static_cast<int>(instances);
  stats_.triangles += mesh.triangleCount() * static_cast<int>(instances);
}

// Draws the casters' depth as the sun sees it, then restores the colour mask, the frame buffer and
// the viewport that the lit pass counts on.
void SceneRenderer::ShadowPass() {
  if (!shadowsOn_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Back faces cast: the lit side never meets its own shadow, and half the triangles are skipped.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  shadow_->Use();
  // The mesh vertex shader is shared by several passes, so the sun's matrix is given here in the
  // place of the camera's.
  shadow_->Set("uViewProjection", lightViewProjection_);
  shadow_->Set("uLightViewProjection", lightViewProjection_);
  for (auto& [key, batch] : batches_) {
    if (batch.shadow.empty()) continue;
    GpuMesh& mesh = MeshFor(key, detail_);
    shadow_->Set("uBaseY", mesh.baseY());
    shadow_->Set("uHeight", mesh.height());
    mesh.Draw(batch.shadow);
    ++stats_.meshDrawCalls;
    CountGeometry(mesh, batch.shadow.size());
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Screen::width, Screen::height);
}

void SceneRenderer::LitPass() {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Without shadows the variant built without the map's lookups is used, which spares that work on
  // every pixel.
  const GlProgram& lit = shadowsOn_ ? *lit_ : *litUnshadowed_;
  lit.Use();
  lit.Set("uViewProjection", viewProjection_);
  lit.Set("uLightViewProjection", lightViewProjection_);
  lit.Set("uSunDirection", sunDirection_);
  lit.Set("uSunColor", sunColor_);
  lit.Set("uAmbient", ambient_);
  lit.Set("uSkyColor", skyColor_);
  lit.Set("uShadowsOn", shadowsOn_ ? 1.f : 0.f);
  lit.Set("uShadowMap", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  auto draw = [&](const std::string& key, const Batch& batch) {
    // Batches that have a sprite are left to SpritePass; drawing them here as well would show each
    // piece twice.
    if (batch.lit.empty() || batch.sprite) return;
    GpuMesh& mesh = MeshFor(key, detail_);
    lit.Set("uBaseY", mesh.baseY());
    lit.Set("uHeight", mesh.height());
    mesh.Draw(batch.lit);
    ++stats_.meshDrawCalls;
    stats_.instances += static_cast<int>(batch.lit.size());
    CountGeometry(mesh, batch.lit.size());
  };
  // Pieces nearest first and the board last: hidden pixels fail the depth test before they are
  // shaded, which is most of the board under a crowd (a software renderer shades every one).
  static const std::string floorKey = "floor";
  for (const auto& [key, batch] : batches_)
    if (key != floorKey) draw(key, batch);
  if (spriteView_) {
    SpritePass();
    // The sprite pass leaves its own program and texture bound, so the lit ones are set again
    // before the floor is drawn.
    lit.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  }
  if (auto floor = batches_.find(floorKey); floor != batches_.end()) draw(floorKey, floor->second);
}

void SceneRenderer::PrepareSprites() {
  // Cleared on every frame, even when sprites are off, because LitPass skips any batch that still
  // has one.
  for (auto& [key, batch] : batches_) batch.sprite = nullptr;
  if (!spriteView_) return;
  // The axes follow the current view and are set before any picture is asked for. A batch that
  // gets no sprite stays null and is drawn as meshes.
  sprites_->SetAxes(SpriteAxes::Of(viewProjection_));
  for (auto& [key, batch] : batches_)
    if (!batch.lit.empty() && HasSprite(key)) batch.sprite = sprites_->SpriteFor(key);
}

void SceneRenderer::SpritePass() {
  SpriteAtlas::Light light{viewProjection_, sunDirection_, sunColor_, ambient_, skyColor_};
  sprites_->BeginDraw(light);
  for (const auto& [key, batch] : batches_) {
    if (!batch.sprite) continue;
    sprites_->Draw(*batch.sprite, batch.lit);
    ++stats_.meshDrawCalls;
    stats_.instances += static_cast<int>(batch.lit.size());
    stats_.sprites += static_cast<int>(batch.lit.size());
    // Each picture is one quad: four vertices and two triangles.
    stats_.vertices += 4 * static_cast<int>(batch.lit.size());
    stats_.triangles += 2 * static_cast<int>(batch.lit.size());
  }
  sprites_->EndDraw();
}

void SceneRenderer::BlobPass() {
  if (blobs_.empty()) return;
  // As dark as the sun is bright, like the shadow map's shade.
  float strength = 0.45f * glm::clamp(glm::length(sunColor_) / 0.75f, 0.f, 1.f);
  blobShadows_->Draw(blobs_, viewProjection_, strength);
  stats_.blobs = static_cast<int>(blobs_.size());
  ++stats_.meshDrawCalls;
}

void SceneRenderer::OutlinePass() {
  bool any = false;
  for (const auto& [key, batch] : batches_) any = any || !batch.outline.empty();
  if (!any) return;
  // Inverted hull: back faces pushed out along the normals show as a rim around the object.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  outline_->Use();
  outline_->Set("uViewProjection", viewProjection_);
  outline_->Set("uLightViewProjection", lightViewProjection_);
  // Three pixels expressed in world units, so the rim looks equally thick at any zoom: at 0.02
  // units a pixel it is 0.06.
  outline_->Set("uOutlineWidth", pixelWorldSize_ * 3.f);
  for (auto& [key, batch] : batches_) {
    if (batch.outline.empty()) continue;
    GpuMesh& mesh = MeshFor(key, detail_);
    outline_->Set("uBaseY", mesh.baseY());
    outline_->Set("uHeight", mesh.height());
    mesh.Draw(batch.outline);
    ++stats_.meshDrawCalls;
    CountGeometry(mesh, batch.outline.size());
    stats_.outlined += static_cast<int>(batch.outline.size());
  }
  glCullFace(GL_BACK);
}

void SceneRenderer::LinePass(const DrawList& list) {
  if (list.lines.empty()) return;
  // Flat strips that face the camera: widen each segment across the view direction.
  glm::mat4 inv = glm::inverse(viewProjection_);
  // Takes the clip-space direction towards the near plane back to the world; a w of 0 makes it a
  // direction, which ignores translation.
  glm::vec3 towardViewer = glm::normalize(glm::vec3(inv * glm::vec4(0, 0, -1, 0)));
  std::vector<float> v;
  for (const LineDrawItem& line : list.lines) {
    size_t n = line.points.size();
    if (n < 2) continue;
    // A loop has one more segment, joining the last point to the first: four points give 4
    // segments closed and 3 open. The modulo below makes that wrap.
    size_t segments = line.loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
      glm::vec3 a = line.points[i], b = line.points[(i + 1) % n];
      glm::vec3 along = b - a;
      // Repeated points have no direction, and normalising a zero vector would put invalid numbers
      // into the buffer. A segment pointing straight at the viewer is skipped further down for the
      // same reason.
      if (glm::dot(along, along) < 1e-10f) continue;
      glm::vec3 side = glm::cross(glm::normalize(along), towardViewer);
      if (glm::dot(side, side) < 1e-8f) continue;
      side = glm::normalize(side);
      float t0 = static_cast<float>(i) / static_cast<float>(segments), t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
      // Width runs from start to end by segment number and not by length. With four segments from
      // 0.4 to 0.2, the second starts 0.35 wide, which is 0.175 to each side.
      float w0 = 0.5f * glm::mix(line.startWidth, line.endWidth, t0), w1 = 0.5f * glm::mix(line.startWidth, line.endWidth, t1);
      glm::vec3 q[6] = {a - side * w0, a + side * w0, b + side * w1, a - side * w0, b + side * w1, b - side * w1};
      for (glm::vec3 p : q) {
        v.insert(v.end(), {p.x, p.y, p.z, line.color.r, line.color.g, line.color.b, line.color.a});
      }
    }
  }
  if (v.empty()) return;
  // A strip's winding depends on which way its segment runs, so culling would drop some of them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  line_->Use();
  line_->Set("uViewProjection", viewProjection_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 7));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  ++stats_.lineDrawCalls;
}

// Hashes the raw bytes of what is about to be drawn. It runs after the sort, because the order of
// the instances counts. A walking or working piece changes its instance and so normally the hash,
// which keeps animation running.
void SceneRenderer::HashPicture(const DrawList& list) {
  PictureHash h;
  h.Add(&viewProjection_, sizeof viewProjection_);
  h.Add(&clearColor_, sizeof clearColor_);
  h.Add(&sunDirection_, sizeof sunDirection_);
  h.Add(&sunColor_, sizeof sunColor_);
  h.Add(&ambient_, sizeof ambient_);
  for (const auto& [key, batch] : batches_) {
    h.Add(static_cast<uint64_t>(std::hash<std::string>()(key)));
    h.Add(batch.lit.data(), batch.lit.size() * sizeof(MeshInstance));
    h.Add(batch.outline.data(), batch.outline.size() * sizeof(MeshInstance));
  }
  for (const LineDrawItem& line : list.lines) {
    h.Add(line.points.data(), line.points.size() * sizeof(glm::vec3));
    h.Add(&line.color, sizeof line.color);
  }
  h.Add(blobs_.data(), blobs_.size() * sizeof(glm::vec4));
  pictureHash_ = h.value();
}

void SceneRenderer::Render() {
  auto start = std::chrono::steady_clock::now();
  EnsureReady();
  stats_ = {};
  skipped_ = false;
  ComputeView();
  // Still clears the screen, so a failed build or a released renderer shows the background colour
  // instead of an old picture.
  if (failed_) {
    glViewport(0, 0, Screen::width, Screen::height);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }

  RenderQueries::Collect(app_, list_);
  AddScenery(list_);
  ComputeSun();
  PlaceItems(list_);
  FitShadowMap(list_);
  BuildBatches(list_);
  SortNearestFirst();
  stats_.coarse = detail_ != MeshDetail::Full;
  stats_.detail = detail_;
  HashPicture(list_);
  stats_.gatherSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A frame is skipped only when the caller allows reuse, a picture has been drawn before and the
  // hash has not changed. The draw counts in stats_ then stay at zero.
  if (mayReuse_ && drawnValid_ && pictureHash_ == drawnHash_) {
    skipped_ = true;  // the picture on screen is this one already
  } else {
    DrawPrepared();
  }
  stats_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Draws from the batches and lines the last Render prepared, without gathering again, so it can
// also follow a Render that skipped its drawing. Opaque passes come first; the blended lines come
// last, over the finished picture.
void SceneRenderer::DrawPrepared() {
  if (failed_) return;
  PrepareSprites();  // first: drawing a new picture uses a frame buffer of its own
  glViewport(0, 0, Screen::width, Screen::height);
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, 1.f);
  gl::ClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The game's cameras map their right axis to the screen's right, which mirrors the world's
  // handedness: outward faces arrive clockwise.
  glFrontFace(GL_CW);
  ShadowPass();
  LitPass();
  BlobPass();
  OutlinePass();
  LinePass(list_);
  // Returns to OpenGL's default winding and switches culling and the depth test off, so later
  // drawing does not inherit them.
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  // Recorded only after drawing, so the next Render compares itself with what was really drawn.
  drawnHash_ = pictureHash_;
  drawnValid_ = true;
  skipped_ = false;
}

}  // namespace cb

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdl/procedural_meshes.h"
#include "platform/sdl/scene_renderer.h"
#include "sdl/desktop_fixture.h"

namespace cb::test {
namespace {

class SceneRendererTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (!runtime) return;
    camera = OpenBoardWithCamera();
    camera->backgroundColor = {0.55f, 0.75f, 0.85f, 1.f};
    GameObject* sun = app->CreateObject("Sun");
    sun->transform().LookAt(glm::vec3(0.4f, -1.f, 0.6f));
    light = sun->AddComponent<Light>();
  }
  MeshRenderer* Element(const std::string& mesh, glm::vec3 at, glm::vec4 color) {
    GameObject* o = app->CreateObject(mesh);
    o->transform().SetPosition(at);
    return o->AddComponent<MeshRenderer>(mesh, Material(Material::kStandardShader, color));
  }
  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

  Camera* camera = nullptr;
  Light* light = nullptr;
};

TEST_F(SceneRendererTest, OneDrawCallPerMeshKeyAndPassWhateverTheObjectCount) {
  for (int i = 0; i < 40; ++i) Element("berry", {-4.f + 0.2f * static_cast<float>(i), 0.2f, 2.f}, {0.8f, 0.1f, 0.2f, 1.f});
  for (int i = 0; i < 10; ++i) Element("rock", {-4.f + 0.9f * static_cast<float>(i), 0.65f, -2.f}, {0.5f, 0.5f, 0.5f, 1.f});
  MeshRenderer* hovered = Element("villager", {0.f, 0.7f, 0.f}, {0.9f, 0.7f, 0.55f, 1.f});
  hovered->material().SetColor(Material::kOutlineColor, glm::vec4(1.f));
  MeshRenderer* plain = Element("villager", {1.5f, 0.7f, 0.f}, {0.9f, 0.7f, 0.55f, 1.f});
  plain->material().SetColor(Material::kOutlineColor, glm::vec4(0.f, 0.f, 0.f, 1.f));  // black: no outline
  DrawFrame();
  const RenderStats& s = runtime->renderer().stats();
  // Keys: berry, rock, villager, floor. Shadows skip the floor; one outlined key.
  EXPECT_EQ(s.instances, 40 + 10 + 2 + 1);
  EXPECT_EQ(s.meshDrawCalls, 4 + 3 + 1);
  EXPECT_EQ(s.outlined, 1);
}

TEST_F(SceneRendererTest, ObjectsOutOfViewAreLeftOutAndACrowdTradesTheShadowMapForBlobs) {
  // A few in view, a few far off to the side: those are not drawn.
  for (int i = 0; i < 5; ++i) Element("rock", {-2.f + static_cast<float>(i), 0.65f, 0.f}, {0.5f, 0.5f, 0.5f, 1.f});
  for (int i = 0; i < 4; ++i) Element("rock", {60.f + static_cast<float>(i), 0.65f, 0.f}, {0.5f, 0.5f, 0.5f, 1.f});
  DrawFrame();
  EXPECT_EQ(runtime->renderer().stats().culled, 4);
  EXPECT_EQ(runtime->renderer().stats().instances, 5 + 1);  // and the floor
  EXPECT_EQ(runtime->renderer().stats().blobs, 0);
  EXPECT_FALSE(runtime->renderer().stats().coarse);
  glm::vec3 shadowed = Pixel(ScreenOf({1.3f, 0.f, 0.9f}).x, ScreenOf({1.3f, 0.f, 0.9f}).y);

  // Past the crowd limit: coarse meshes and one blob under each element in view.
  for (int i = 0; i < SceneRenderer::kCrowdedView; ++i)
    Element("berry", {-5.f + 0.3f * static_cast<float>(i % 30), 0.17f, -4.f + 0.3f * static_cast<float>(i / 30)},
            {0.8f, 0.1f, 0.2f, 1.f});
  DrawFrame();
  const RenderStats& s = runtime->renderer().stats();
  EXPECT_TRUE(s.coarse);
  EXPECT_EQ(s.blobs, SceneRenderer::kCrowdedView + 5);
  // The rocks still darken the ground beside them, now with their blobs.
  glm::vec3 floor = Pixel(ScreenOf({-4.f, 0.f, 3.f}).x, ScreenOf({-4.f, 0.f, 3.f}).y);
  glm::vec3 underRock = Pixel(ScreenOf({2.f, 0.f, -0.6f}).x, ScreenOf({2.f, 0.f, -0.6f}).y);
  EXPECT_GT(underRock.g, underRock.r + 0.1f) << "grass, not the rock; " << shotPath;
  EXPECT_LT(underRock.g, floor.g - 0.05f) << shotPath;
  EXPECT_LT(shadowed.g, floor.g - 0.05f) << "the shadow map darkened it before";
}

TEST(SceneRendererDetail, CrowdsAndFarZoomsGetCheaperMeshes) {
  struct Case {
    int casters;
    float pixelsPerUnit;
    MeshDetail detail;
  } cases[] = {
      {10, 60.f, MeshDetail::Full},
      {SceneRenderer::kCrowdedView, 60.f, MeshDetail::Full},
      {SceneRenderer::kCrowdedView + 1, 60.f, MeshDetail::Coarse},
      {10, SceneRenderer::kCoarsePixelsPerUnit - 1.f, MeshDetail::Coarse},
      {SceneRenderer::kVeryCrowdedView, 60.f, MeshDetail::Coarse},
      {SceneRenderer::kVeryCrowdedView + 1, 60.f, MeshDetail::Tiny},
      {10, SceneRenderer::kTinyPixelsPerUnit - 1.f, MeshDetail::Tiny},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneRenderer::DetailFor(c.casters, c.pixelsPerUnit), c.detail)
        << c.casters << " casters at " << c.pixelsPerUnit << " px per unit";
  }
}

TEST(SceneRendererDetail, OnlyAVeryCrowdedViewDrawsPictures) {
  EXPECT_FALSE(SceneRenderer::DrawsSprites(SceneRenderer::kSpriteView));
  EXPECT_TRUE(SceneRenderer::DrawsSprites(SceneRenderer::kSpriteView + 1));
  EXPECT_TRUE(SceneRenderer::HasSprite("villager"));
  EXPECT_FALSE(SceneRenderer::HasSprite("floor")) << "scenery keeps its mesh";
  EXPECT_FALSE(SceneRenderer::HasSprite("puff"));
  EXPECT_FALSE(SceneRenderer::HasSprite("no such key")) << "a box of its collider's size";
}

TEST_F(SceneRendererTest, ElementsStandOutFromTheFloorAndUseTheirMaterialColour) {
  // Each resting on the floor: its origin half its height up.
  const glm::vec3 berryAt{-2.f, MeshRestDepth("berry"), 0.f}, blueprintAt{2.f, MeshRestDepth("blueprint"), 0.f};
  Element("berry", berryAt, {0.8f, 0.1f, 0.2f, 1.f});
  Element("blueprint", blueprintAt, {0.2f, 0.4f, 0.9f, 1.f});
  DrawFrame();
  glm::vec3 floor = Pixel(ScreenOf({0.f, 0.f, 3.f}).x, ScreenOf({0.f, 0.f, 3.f}).y);
  glm::vec3 berry = Pixel(ScreenOf(berryAt).x, ScreenOf(berryAt).y);
  glm::vec3 blueprint = Pixel(ScreenOf(blueprintAt).x, ScreenOf(blueprintAt).y);
  EXPECT_GT(floor.g, floor.r) << "grass";
  EXPECT_GT(berry.r, berry.g + 0.2f) << "red berry";
  EXPECT_GT(blueprint.b, blueprint.r + 0.2f) << "blue sheet";
  EXPECT_GT(glm::length(berry - floor), 0.3f);
}

TEST_F(SceneRendererTest, NightIsDarkerThanNoonAndShadowsFallAwayFromTheSun) {
  Element("house", {0.f, 1.f, 0.f}, {0.7f, 0.5f, 0.3f, 1.f});
  light->intensity = 1.2f;
  DrawFrame();
  // The sun shines toward +x +z: the shadow lies on that side of the house, not the other.
  glm::vec3 lee = Pixel(ScreenOf({1.3f, 0.f, 1.f}).x, ScreenOf({1.3f, 0.f, 1.f}).y);
  glm::vec3 sunny = Pixel(ScreenOf({-2.2f, 0.f, -1.f}).x, ScreenOf({-2.2f, 0.f, -1.f}).y);
  glm::vec3 noonFloor = Pixel(ScreenOf({-4.f, 0.f, 3.f}).x, ScreenOf({-4.f, 0.f, 3.f}).y);
  EXPECT_LT(lee.g, sunny.g - 0.08f);
  light->intensity = 0.1f;
  DrawFrame();
  glm::vec3 nightFloor = Pixel(ScreenOf({-4.f, 0.f, 3.f}).x, ScreenOf({-4.f, 0.f, 3.f}).y);
  EXPECT_LT(nightFloor.g, noonFloor.g - 0.15f);
}

TEST_F(SceneRendererTest, EveryMeshKeyOnOneBoard) {
  // The gallery picture (EveryMeshKeyOnOneBoard.png in the test directory) is the one to look at
  // after changing a mesh.
  int i = 0;
  for (const std::string& key : KnownMeshKeys()) {
    if (key == "floor" || key == "volcano") continue;
    float x = -7.f + 2.f * static_cast<float>(i % 8), z = 3.5f - 2.5f * static_cast<float>(i / 8);
    MeshRenderer* r = Element(key, {x, 0.f, z}, {0.75f, 0.55f, 0.35f, 1.f});
    r->material().SetColor("_AccentColor", glm::vec4(0.3f, 0.6f, 0.3f, 1.f));
    MeshData data = BuildMesh(key);
    r->gameObject()->transform().SetPosition({x, -data.BoundsMin().y, z});
    ++i;
  }
  GameObject* volcano = app->CreateObject("Volcano");
  volcano->tag = "Sell";
  volcano->transform().SetPosition({7.f, 0.f, -4.f});
  GameObject* walker = app->CreateObject("walker");
  walker->AddComponent<Animator>()->SetBool(Animator::kWalk, true);
  GameObject* line = app->CreateObject("line");
  auto* lr = line->AddComponent<LineRenderer>();
  lr->SetPositions({{-7.f, 0.05f, -5.f}, {-3.f, 0.05f, -5.f}});
  lr->color = {1.f, 0.9f, 0.2f, 1.f};
  DrawFrame();
  const RenderStats& s = runtime->renderer().stats();
  EXPECT_EQ(s.instances, i + 2);  // the floor and the volcano come with the tags
  EXPECT_EQ(s.lineDrawCalls, 1);
}

TEST_F(SceneRendererTest, ACrowdDrawsEveryPieceAsAPictureInItsOwnColoursAndShape) {
  // Every piece key, unturned, drawn as meshes and then, with a crowd along the bottom of the view,
  // as pictures: each looks as it did where it stands, and the floor beside it stays floor.
  // (EveryPieceAsMeshes.png and EveryPieceAsPictures.png in the test directory.)
  struct Placed {
    std::string key;
    glm::vec3 centre;  // its box's middle, in the world
  };
  std::vector<Placed> placed;
  for (const std::string& key : KnownMeshKeys()) {
    if (!SceneRenderer::HasSprite(key)) continue;
    int i = static_cast<int>(placed.size());
    float x = -7.f + 2.f * static_cast<float>(i % 8), z = 3.5f - 2.5f * static_cast<float>(i / 8);
    MeshRenderer* r = Element(key, {x, 0.f, z}, {0.75f, 0.55f, 0.35f, 1.f});
    r->material().SetColor("_AccentColor", glm::vec4(0.3f, 0.3f, 0.8f, 1.f));
    MeshData data = BuildMesh(key);
    r->gameObject()->transform().SetPosition({x, -data.BoundsMin().y, z});
    placed.push_back({key, glm::vec3(x, -data.BoundsMin().y, z) + 0.5f * (data.BoundsMin() + data.BoundsMax())});
  }
  auto colours = [&] {
    std::vector<glm::vec3> c;
    // A little patch, not one pixel: a picture's thin parts (a blade, a sprout) blend at a distance.
    for (const Placed& p : placed) {
      glm::vec2 at = ScreenOf(p.centre);
      glm::vec3 sum(0.f);
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) sum += Pixel(at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
      c.push_back(sum / 25.f);
    }
    return c;
  };
  DrawFrame();
  ASSERT_EQ(runtime->renderer().stats().sprites, 0);
  const std::vector<glm::vec3> asMeshes = colours();
  const glm::vec3 bareFloor = Pixel(ScreenOf({-7.9f, 0.f, 4.8f}).x, ScreenOf({-7.9f, 0.f, 4.8f}).y);
  ASSERT_EQ(std::rename(shotPath.c_str(), (shotPath + ".meshes.png").c_str()), 0);

  for (int i = 0; i <= SceneRenderer::kSpriteView; ++i)
    Element("berry", {-6.f + 0.02f * static_cast<float>(i), 0.2f, -5.2f}, {0.8f, 0.1f, 0.2f, 1.f});
  DrawFrame();
  EXPECT_EQ(runtime->renderer().stats().sprites, static_cast<int>(placed.size()) + SceneRenderer::kSpriteView + 1);
  EXPECT_EQ(runtime->renderer().stats().blobs, 0) << "a crowd this thick shows little ground for them";
  const std::vector<glm::vec3> asPictures = colours();
  int compared = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    // Where a thin piece leaves the floor (or the shadow map's shade of it) in view, there is no
    // piece's colour to compare: the crowd's shadows are blobs.
    const glm::vec3 m = asMeshes[i];
    if (m.g > m.r + 0.05f && m.g > m.b + 0.05f) continue;
    ++compared;
    // (A mesh's shade on itself from the shadow map, as between a sheaf's stalks, is not in a picture.)
    EXPECT_LT(glm::length(asPictures[i] - asMeshes[i]), 0.25f)
        << placed[i].key << " at its middle: " << glm::to_string(asMeshes[i]) << " as a mesh, " << glm::to_string(asPictures[i]) << "; " << shotPath;
  }
  EXPECT_GT(compared, static_cast<int>(placed.size()) * 3 / 4);
  glm::vec3 floorNow = Pixel(ScreenOf({-7.9f, 0.f, 4.8f}).x, ScreenOf({-7.9f, 0.f, 4.8f}).y);
  EXPECT_LT(glm::length(floorNow - bareFloor), 0.05f) << "no square around a picture";
}

}  // namespace
}  // namespace cb::test

namespace cb::test {
namespace {

// The renderer remembers what it looked up for each piece from frame to frame: whatever changes
// between two frames must show in the second.
TEST_F(SceneRendererTest, APieceChangedAfterAFrameIsDrawnAsItNowIs) {
  enum class Change { Moved, Removed, Tinted, OtherMesh, Renamed };
  struct Case {
    Change change;
    const char* what;
  };
  const Case cases[] = {{Change::Moved, "moved"}, {Change::Removed, "removed"}, {Change::Tinted, "tinted"},
                        {Change::OtherMesh, "given another mesh"}, {Change::Renamed, "renamed to a kind with a look"}};
  const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.f};
  // The renamed piece has no colour of its own: its look comes from its kind's name.
  std::map<std::string, MeshLook> byName;
  byName["Bluebell"].color = {0.1f, 0.2f, 0.95f, 1.f};
  runtime->renderer().SetLooks(byName, {});
  std::vector<MeshRenderer*> pieces;
  auto spot = [](size_t i, float z) { return glm::vec3(-4.f + 2.f * static_cast<float>(i), MeshRestDepth("tree"), z); };
  for (size_t i = 0; i < std::size(cases); ++i) {
    MeshRenderer* piece = Element("tree", spot(i, -1.f), red);
    if (cases[i].change == Change::Renamed) piece->materials.front() = Material();
    pieces.push_back(piece);
  }
  auto redAt = [&](glm::vec3 world) {
    glm::vec3 c = Pixel(ScreenOf(world).x, ScreenOf(world).y);
    return c.r > c.g + 0.3f && c.r > c.b + 0.3f;
  };
  DrawFrame();
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].change != Change::Renamed) ASSERT_TRUE(redAt(spot(i, -1.f))) << cases[i].what << "; " << shotPath;

  // The top of the tree, well above where a berry would reach.
  auto high = [&](size_t i) { return spot(i, -1.f) + glm::vec3(0.f, 0.8f * MeshRestDepth("tree"), 0.f); };
  ASSERT_TRUE(redAt(high(3))) << shotPath;
  pieces[0]->transform().SetPosition(spot(0, 2.f));
  app->Remove(pieces[1]->gameObject());
  pieces[2]->material().SetColor(glm::vec4(0.1f, 0.2f, 0.95f, 1.f));
  pieces[3]->mesh = "berry";
  pieces[4]->gameObject()->name = "Bluebell";
  runtime->Frame(1.f / 60.f);
  DrawFrame();
  EXPECT_FALSE(redAt(spot(0, -1.f))) << cases[0].what << ": gone from where it was; " << shotPath;
  EXPECT_TRUE(redAt(spot(0, 2.f))) << cases[0].what << ": where it is now";
  EXPECT_FALSE(redAt(spot(1, -1.f))) << cases[1].what;
  glm::vec3 tinted = Pixel(ScreenOf(spot(2, -1.f)).x, ScreenOf(spot(2, -1.f)).y);
  EXPECT_GT(tinted.b, tinted.r + 0.2f) << cases[2].what;
  EXPECT_FALSE(redAt(high(3))) << cases[3].what << ": a berry is low";
  glm::vec3 renamed = Pixel(ScreenOf(spot(4, -1.f)).x, ScreenOf(spot(4, -1.f)).y);
  EXPECT_GT(renamed.b, renamed.r + 0.2f) << cases[4].what;
}

}  // namespace
}  // namespace cb::test

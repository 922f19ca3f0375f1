/*
 * Builds small scenes and checks the draw list collected from them: which renderers get in, in
 * what order, and with what world matrix, colours and animator. Transforms, materials and
 * animators are set first, since each Collect call gathers what the scene holds at that moment.
 * The sun lookup is tested here as well, and it takes no app as an argument.
 */
#include "platform/render/render_queries.h"

#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/render/animator.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace cb {
namespace {

// The key serves both as the object's name and as its mesh, so a list of mesh keys tells which
// objects were collected.
GameObject* Mesh(App& app, const std::string& key, glm::vec3 at, GameObject* parent = nullptr) {
  GameObject* o = app.CreateObject(key, parent);
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshRenderer>(key);
  return o;
}

std::vector<std::string> Keys(const DrawList& list) {
  std::vector<std::string> keys;
  for (const MeshDrawItem& item : list.meshes) keys.push_back(*item.mesh);
  return keys;
}

}  // namespace

TEST(RenderQueries, CollectsOnlyActiveEnabledRenderers) {
  App app;
  Mesh(app, "shown", glm::vec3(0));
  Mesh(app, "inactive", glm::vec3(0))->SetActive(false);
  GameObject* hiddenParent = app.CreateObject("parent");
  hiddenParent->SetActive(false);
  Mesh(app, "under-inactive", glm::vec3(0), hiddenParent);
  Mesh(app, "disabled", glm::vec3(0))->GetComponent<MeshRenderer>()->SetEnabled(false);
  // Collect runs with no update in between, so an object handed to Remove has to drop out at once.
  app.Remove(Mesh(app, "removing", glm::vec3(0)));
  app.CreateTemplate("template")->AddComponent<MeshRenderer>("template");
  GameObject* kept = Mesh(app, "kept", glm::vec3(0));
  // Being kept across scenes must not hide an object: it is drawn along with the current scene's
  // own.
  app.KeepAcrossScenes(kept);

  EXPECT_EQ(Keys(RenderQueries::Collect(app)), (std::vector<std::string>{"shown", "kept"}));
}

TEST(RenderQueries, WorldMatricesColoursAndAnimatorFlags) {
  App app;
  GameObject* villager = app.CreateObject("villager");
  villager->transform().SetLocalPosition(glm::vec3(2, 0, 3));
  villager->transform().SetLocalScale(glm::vec3(2.f));
  Animator* anim = villager->AddComponent<Animator>();
  anim->SetBool("isWorking", true);
  // A name the animator does not know must leave no trace in the flags, which are compared below
  // for exact equality with the working flag alone.
  anim->SetBool("NoSuchParameter", true);
  GameObject* body = Mesh(app, "villager", glm::vec3(0, 1, 0), villager);
  Material& look = body->GetComponent<MeshRenderer>()->material();
  look.SetColor(glm::vec4(0.5f, 0.25f, 1.f, 1.f));
  look.SetColor(Material::kOutlineColor, glm::vec4(1.f));
  Mesh(app, "tree", glm::vec3(-1, 0, 0));
  Mesh(app, "villager", glm::vec3(5, 0, 0));

  DrawList list = RenderQueries::Collect(app);
  list.SortByMesh();
  ASSERT_EQ(Keys(list), (std::vector<std::string>{"tree", "villager", "villager"}));
  // Sorting puts tree first. The two villagers share a key, and the checks below count on the one
  // created first, the animated child, coming before the other.
  const MeshDrawItem& item = list.meshes[1];
  // The offset (0, 1, 0) doubles to (0, 2, 0), and adding the parent's (2, 0, 3) gives (2, 2, 3).
  EXPECT_EQ(glm::vec3(item.world[3]), glm::vec3(2, 2, 3));  // child offset scaled by the parent
  EXPECT_EQ(item.baseColor, glm::vec4(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_TRUE(item.hasOutline);
  EXPECT_EQ(item.animation, static_cast<uint32_t>(kAnimWorking));
  EXPECT_EQ(item.animator, anim);
  // The second villager has no animator on itself or above it, so it gets none, although it shares
  // its mesh with an animated one.
  EXPECT_EQ(list.meshes[2].animator, nullptr);
  EXPECT_FALSE(list.meshes[0].hasOutline);
}

TEST(RenderQueries, LinePointsInLocalSpaceBecomeWorld) {
  App app;
  GameObject* circle = app.CreateObject("circle");
  circle->transform().SetLocalPosition(glm::vec3(1, 2, 3));
  LineRenderer* line = circle->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->points = {glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0)};
  line->color = glm::vec4(0, 0, 0, 1);
  line->materials.emplace_back(Material::kUnlitColorShader, glm::vec4(1, 1, 1, 0.5f));

  DrawList list = RenderQueries::Collect(app);
  ASSERT_EQ(list.lines.size(), 1u);
  // The object's position is added to each point: (0.5, 0, 0) becomes (1.5, 2, 3).
  EXPECT_EQ(list.lines[0].points, (std::vector<glm::vec3>{{1.5f, 2, 3}, {1, 2.5f, 3}}));
  // The line's colour is multiplied by its material's, channel by channel: black stays black, and
  // alpha 1 times 0.5 gives 0.5.
  EXPECT_EQ(list.lines[0].color, glm::vec4(0, 0, 0, 0.5f));
  EXPECT_TRUE(list.meshes.empty());
}

TEST(Light, SunIsFirstEnabledDirectionalLight) {
  App app;
  EXPECT_EQ(Light::sun(), nullptr);
  // The lamp and the disabled light are created before the sun, so each would be found first if
  // its type or its enabled state were overlooked.
  app.CreateObject("lamp")->AddComponent<Light>()->type = LightType::Point;
  app.CreateObject("off")->AddComponent<Light>()->SetEnabled(false);
  GameObject* sunObject = app.CreateObject("sun");
  // No type is set here, so the test also relies on a new light being directional.
  Light* sun = sunObject->AddComponent<Light>();
  sunObject->transform().LookAt(glm::vec3(0, -1, 0));
  EXPECT_EQ(Light::sun(), sun);
  EXPECT_NEAR(sun->Direction().y, -1.f, 1e-5f);
}

}  // namespace cb

namespace cb {

// A renderer takes the last enabled animator of its own object, wherever it stands among the
// object's components, else the nearest one above.
TEST(RenderQueries, ARendererTakesItsObjectsAnimatorBeforeOrAfterIt) {
  App app;
  GameObject* parent = app.CreateObject("parent");
  parent->AddComponent<Animator>()->SetBool(Animator::kWalk, true);
  GameObject* after = Mesh(app, "after", glm::vec3(0), parent);  // its animator added after its renderer
  // This animator comes after the renderer among the components, so a search that stopped at the
  // renderer would miss it and fall back to the parent's walking one.
  Animator* own = after->AddComponent<Animator>();
  own->SetBool(Animator::kIsWorking, true);
  GameObject* disabled = Mesh(app, "disabled-own", glm::vec3(0), parent);
  // A disabled animator counts as absent, so the search goes on to the parent.
  disabled->AddComponent<Animator>()->SetEnabled(false);
  Mesh(app, "inherits", glm::vec3(0), parent);

  DrawList list = RenderQueries::Collect(app);
  ASSERT_EQ(Keys(list), (std::vector<std::string>{"after", "disabled-own", "inherits"}));
  EXPECT_EQ(list.meshes[0].animator, own);
  EXPECT_EQ(list.meshes[0].animation, static_cast<uint32_t>(kAnimWorking));
  // Both the object with a disabled animator and the one with none end up with the parent's
  // animator and its walk flag.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(list.meshes[i].animator, parent->GetComponent<Animator>()) << list.meshes[i].mesh;
    EXPECT_EQ(list.meshes[i].animation, static_cast<uint32_t>(kAnimWalk));
  }
}

}  // namespace cb

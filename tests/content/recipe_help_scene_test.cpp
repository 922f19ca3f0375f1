// The recipe help in the real game scene, through the player's pointer: carrying a villager over a
// tree's crown previews the chop and outlines the tree, a release there starts it, and over bare
// ground the preview is gone.
#include <gtest/gtest.h>

#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/recipe_preview_panel.h"
#include "game/goals/blueprint.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

// The first two are compared with Element::elementIndex, the last with recipeIndex; both zeros are
// positions in different lists and do not relate villager and recipe.
constexpr int kVillager = 0, kTree = 1, kChopRecipe = 0;

// Input goes through the queue and is handled by the next frame, so each pointer step runs frames
// before a test reads the report. The pointers below are borrowed from the app and its loaded
// scene.
class RecipeHelpScene : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use input and camera
  // without checking them.
  void SetUp() override {
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.seed = 2;
    InstallGame(app, std::move(options));
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    Frames(30);
    input = app.Service<InputSystem>();
    camera = Camera::main();
    ASSERT_TRUE(input && camera);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(1 / 60.f);
  }
  // Returns null when the board has no such piece, so callers assert on it first. With several of
  // a kind, the search order decides which one comes back.
  Element* First(int kind) {
    for (Element* e : app.FindObjectsOfType<Element>())
      if (e->elementIndex == kind) return e;
    return nullptr;
  }
  // Valid only for the camera's present position, so callers project again right before they move
  // the pointer.
  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
  // One frame runs per step, so a drag passes through points on the way instead of jumping. From x
  // = 100 to 160 in 6 steps the pointer visits 110, 120 and so on; the last step has fraction 1
  // and lands on the target.
  void MoveTo(glm::vec2 to, int steps = 6) {
    const glm::vec2 from = input->state().pointer;
    for (int i = 1; i <= steps; ++i) {
      input->QueuePointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
  }
  // The button stays down afterwards, so the MoveTo calls that follow are a drag until the test
  // queues the release.
  void PressOn(Element* piece) {
    input->QueuePointerMove(ScreenOf(piece->transform().Position()));
    input->QueuePointerButton(0, true);
    Frames(1);
  }
  // Needs a live panel Instance. Calling it anew after each frame reads the current report.
  const RecipePreviewReport& Report() const { return RecipePreviewPanel::Instance->report(); }
  bool PanelShown() const { return RecipePreviewPanel::Instance->panel->activeSelf(); }

  App app;
  InputSystem* input = nullptr;
  Camera* camera = nullptr;
};

TEST_F(RecipeHelpScene, AVillagerOverATreesCrownPreviewsTheChopAndAReleaseThereStartsIt) {
  Element* villager = First(kVillager);
  Element* tree = First(kTree);
  ASSERT_TRUE(villager && tree && RecipePreviewPanel::Instance);
  // High in the crown: the ground under this point of the screen lies beyond the drop's reach.
  const glm::vec3 crown = tree->transform().Position() + glm::vec3(0.f, 1.f, 0.f);
  const Ray ray = camera->ScreenPointToRay(ScreenOf(crown));
  // Where the ray meets the plane y = 0. With origin.y = 10 and direction.y = -0.5 the factor is
  // 20, and 10 + 20 * -0.5 = 0.
  const glm::vec3 behind = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  // Measured on the ground plane, without height. If the camera or the tree's place changes so
  // that this fails, the test no longer tells aiming at the crown from aiming at the ground.
  ASSERT_GT(glm::length(glm::vec2(behind.x, behind.z) - glm::vec2(tree->transform().Position().x, tree->transform().Position().z)), 2.f);

  PressOn(villager);
  MoveTo(ScreenOf(crown));
  ASSERT_EQ(Report().mode, "drop") << Report().text;
  EXPECT_TRUE(Report().target == Ref<GameObject>(tree->gameObject()));
  ASSERT_EQ(Report().starts.size(), 1u);
  EXPECT_EQ(Report().starts[0].recipeIndex, kChopRecipe);
  EXPECT_EQ(Report().text, "木头或树苗 · 6 秒 · 用掉 树 (5 次)") << "the result is named before the release";
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(ElementCombiner::Instance->activeCombinations.empty()) << "nothing starts before the release";

  input->QueuePointerButton(0, false);
  Frames(1);
  ASSERT_EQ(ElementCombiner::Instance->activeCombinations.size(), 1u);
  EXPECT_EQ(ElementCombiner::Instance->activeCombinations[0]->recipeIndex, kChopRecipe);
  EXPECT_TRUE(tree->isBeingCombined);
  EXPECT_TRUE(villager->isBeingCombined);
}

// The preview is first made to appear over the tree; otherwise its absence over bare ground would
// prove nothing.
TEST_F(RecipeHelpScene, OverBareGroundThePreviewIsGone) {
  Element* villager = First(kVillager);
  Element* tree = First(kTree);
  ASSERT_TRUE(villager && tree);
  PressOn(villager);
  MoveTo(ScreenOf(tree->transform().Position() + glm::vec3(0.f, 0.5f, 0.f)));
  ASSERT_EQ(Report().mode, "drop");
  ASSERT_TRUE(PanelShown());

  MoveTo(ScreenOf({6.f, 0.f, -9.f}));  // nothing lies there
  EXPECT_EQ(Report().mode, "");
  EXPECT_TRUE(Report().text.empty());
  EXPECT_FALSE(PanelShown());
  // Letting go here must start nothing, even though the drag had passed over a valid target.
  input->QueuePointerButton(0, false);
  Frames(1);
  EXPECT_TRUE(ElementCombiner::Instance->activeCombinations.empty());
}

// No button is pressed, so the report's mode is "hover" and not "drop", and it lists only recipes
// already discovered.
TEST_F(RecipeHelpScene, HoveringAPieceListsTheKnownRecipesItTakesPartIn) {
  Element* tree = First(kTree);
  ASSERT_TRUE(tree);
  MoveTo(ScreenOf(tree->transform().Position() + glm::vec3(0.f, 0.5f, 0.f)));
  EXPECT_EQ(Report().mode, "") << "no recipe with a tree is known yet";
  EXPECT_FALSE(PanelShown());

  // The set is static and replaced whole. The pointer stays still, so one frame must be enough for
  // the panel to notice the new knowledge.
  Blueprint::discoveredBlueprints = std::set<int>{kChopRecipe};
  Frames(1);
  ASSERT_EQ(Report().mode, "hover");
  EXPECT_EQ(Report().recipes, std::vector<int>{kChopRecipe});
  EXPECT_EQ(Report().text, "木头或树苗 = 1 村民 + 1 树");
  EXPECT_TRUE(PanelShown());
}

}  // namespace
}  // namespace cb

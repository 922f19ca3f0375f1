/*
 * Follows blueprints from their making, by crafting or by a direct spawn, through their start to
 * the label, the discovered set and the panel's cards. SpawnBlueprint fills in the recipe index
 * and the loaded flag before a frame runs, and the blueprint's start then acts on them: it writes
 * the label, records the index as discovered, or removes the object as a duplicate. The discovered
 * set and the shop's next index are static and outlive a scene, so the order in which blueprints
 * start decides which of them stay.
 */
#include "blueprint_fixture.h"
#include "game/settlement/run_reset_hooks.h"

namespace cb::testing {
namespace {

class BlueprintTest : public BlueprintFixture {};

TEST_F(BlueprintTest, TheFirstCompletionOfARecipeLeavesOneAccidentalBlueprintNamingIt) {
  book->recipes = {MakeRecipe({3}, {5}), MakeRecipe({0, 7}, {3, 4})};
  book->recipes[1].spawnAllResults = true;
  LoadBoard();
  AddPanel();
  Spawn(0);
  Spawn(7, {0.5f, 0, 0});
  Frame();
  combiner->TryStartCombination({0, 0, 0}, 2);
  // The wait is bounded, so a combination that never finishes fails at the check below instead of
  // hanging the test.
  for (int i = 0; i < 40 && OnBoard(24).empty(); ++i) Frame();
  ASSERT_EQ(OnBoard(24).size(), 1u);
  Frame();  // the blueprint starts
  auto* blueprint = OnBoard(24)[0]->gameObject()->GetComponent<Blueprint>();
  EXPECT_EQ(blueprint->recipeIndex, 1);
  EXPECT_TRUE(blueprint->isAccidental);
  EXPECT_EQ(Label(*blueprint), "木头或石头蓝图");
  EXPECT_EQ(blueprint->blueprintDescription, "Kind 0 x 1, Kind 7 x 1");
  EXPECT_EQ(Discovered(), std::vector<int>{1});
  ASSERT_EQ(Cards().size(), 1u) << "the blueprint's start rebuilt the panel";
  EXPECT_EQ(Title(Cards()[0]), "木头或石头");

  // Nothing is used up, so the combination repeats; a discovered recipe leaves no more blueprints.
  size_t woodBefore = OnBoard(3).size();
  // A rise in the wood count shows that the recipe has completed once more; only then does a
  // blueprint count of one mean that the second completion left none. The two further frames give
  // a late blueprint time to appear.
  for (int i = 0; i < 40 && OnBoard(3).size() == woodBefore; ++i) Frame();
  Frames(2);
  EXPECT_GT(OnBoard(3).size(), woodBefore);
  EXPECT_EQ(OnBoard(24).size(), 1u);
}

TEST_F(BlueprintTest, TheLabelNamesTheProductsInTheShownLanguage) {
  struct Case {
    std::vector<int> results;
    const char* label;
    const char* products;
  };
  // The rows run in order on a single blueprint, and the last depends on the one before: a recipe
  // without results replaces the label but leaves productNameString at what row 3 wrote.
  const std::vector<Case> chinese = {
      {{3, 4}, "木头或石头蓝图", "木头或石头"},
      {{5}, "Q蓝图", "Q"},  // a one-letter key without a shown name
      {{3, 99}, "木头或无效编号蓝图", "木头或无效编号"},
      {{6}, "未知蓝图", "未知"},                // an empty place in the catalogue
      {{}, "没有有效的产物!", "未知"},          // the previous products stay
  };
  const std::vector<Case> english = {
      {{3, 4}, "Wood or Stone Blueprint", "Wood or Stone"},
      {{5}, "Q Blueprint", "Q"},
      {{3, 99}, "Wood or InvalidIndex Blueprint", "Wood or InvalidIndex"},
      {{6}, "Unknown Blueprint", "Unknown"},
      {{}, "No valid result indexes!", "Unknown"},
  };
  // Index 6 is inside the catalogue but holds nothing, while 99 is outside it; the two cases give
  // different words, unknown and invalid index.
  book->possibleElements[6] = Ref<GameObject>();
  // The book is built from the Chinese rows alone, and both tables are walked by the same index,
  // so the English rows must list the same results in the same order.
  for (const Case& c : chinese) book->recipes.push_back(MakeRecipe({3, 3, 4}, c.results));
  LoadBoard();
  Blueprint* blueprint = SpawnBlueprint(0);
  for (auto [language, cases] : {std::pair{Language::Chinese, &chinese}, std::pair{Language::English, &english}}) {
    SetCurrentLanguage(language);
    for (size_t i = 0; i < cases->size(); ++i) {
      blueprint->InitializeBlueprint(static_cast<int>(i));
      EXPECT_EQ(Label(*blueprint), (*cases)[i].label);
      EXPECT_EQ(blueprint->productNameString, (*cases)[i].products);
      EXPECT_EQ(blueprint->recipeIndex, static_cast<int>(i));
      // Nothing shows the ingredient line; it keeps the catalogue's keys.
      EXPECT_EQ(blueprint->blueprintDescription, "Wood x 1, Wood x 1, Stone x 1") << "one entry per occurrence";
    }
  }
}

TEST_F(BlueprintTest, ALabelOnTheBoardFollowsASwitchOfTheLanguage) {
  book->recipes = {MakeRecipe({3}, {3, 4})};
  LoadBoard();
  Blueprint* blueprint = SpawnBlueprint(0);
  Frames(2);
  ASSERT_EQ(Label(*blueprint), "木头或石头蓝图");
  // The blueprint has already started, and no frame follows the switch, so the label must be
  // rewritten by the switch itself and not by a new start.
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(Label(*blueprint), "Wood or Stone Blueprint");
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(Label(*blueprint), "木头或石头蓝图");
}

TEST_F(BlueprintTest, AnIndexWithoutARecipeWarnsKeepsTheLabelAndIsStillDiscovered) {
  book->recipes = {MakeRecipe({3}, {4})};
  LoadBoard();
  LogCapture log;
  Blueprint* blueprint = SpawnBlueprint(9);
  // A Ref turns false once its object is removed, so it shows whether the blueprint survived its
  // start.
  Ref<GameObject> object(blueprint->gameObject());
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No valid recipe for blueprint index 9"));
  EXPECT_TRUE(object);
  EXPECT_EQ(Label(*blueprint), "blueprint");
  EXPECT_EQ(Discovered(), std::vector<int>{9});
  // A failed call must leave the earlier state alone: recipeIndex stays 9, although 9 has no
  // recipe either.
  blueprint->InitializeBlueprint(-1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No valid recipe for blueprint index -1"));
  EXPECT_EQ(blueprint->recipeIndex, 9);
}

TEST_F(BlueprintTest, WithoutRecipesTheBlueprintWarnsAndStays) {
  LoadBoard();
  LogCapture log;
  // Here the book itself is empty, so index 0 gets the warning about the book and not the one
  // about the index; the label keeps the template's text.
  Blueprint* blueprint = SpawnBlueprint(0);
  Ref<GameObject> object(blueprint->gameObject());
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RecipeBook is missing or has no recipes!"));
  EXPECT_TRUE(object);
  EXPECT_EQ(Label(*blueprint), "blueprint");
}

TEST_F(BlueprintTest, ADuplicateRemovesItselfUnlessItWasLoaded) {
  book->recipes = {MakeRecipe({3}, {4}), MakeRecipe({4}, {3})};
  LoadBoard();
  Ref<GameObject> first(SpawnBlueprint(0)->gameObject());
  Ref<GameObject> twin(SpawnBlueprint(0)->gameObject());  // both made before either starts
  // Index 0 is not yet discovered when the frames begin. The first to start records it, and the
  // second then finds it there and goes.
  Frames(2);
  EXPECT_TRUE(first);
  EXPECT_FALSE(twin) << "the second to start removes itself";
  Ref<GameObject> bought(SpawnBlueprint(0)->gameObject());
  // Same index as the bought one, which is already discovered; only isLoaded differs. The flag
  // must be set before the blueprint's first frame, because the start reads it.
  Blueprint* loaded = SpawnBlueprint(0, true);
  Ref<GameObject> loadedObject(loaded->gameObject());
  Frames(2);
  EXPECT_FALSE(bought);
  EXPECT_TRUE(loadedObject);
  EXPECT_EQ(Label(*loaded), "石头蓝图");
  EXPECT_EQ(Discovered(), std::vector<int>{0});
}

TEST_F(BlueprintTest, ANewGameInTheSameRunKeepsTheDiscoveredSetAndResetsTheShopsIndex) {
  book->recipes = {MakeRecipe({3}, {4}), MakeRecipe({4}, {3})};
  LoadBoard();
  SpawnBlueprint(1);
  Frames(2);
  Blueprint::nextRecipeIndex = 4;
  ASSERT_TRUE(RunResetHooks::resetBlueprintIndex.Get());
  // Only the shop's index goes back, from 4 to 0. The discovered set has to come through both this
  // reset and the scene load below.
  RunResetHooks::resetBlueprintIndex.Get()();
  EXPECT_EQ(Blueprint::nextRecipeIndex.Get(), 0);
  ASSERT_TRUE(app.LoadSceneNow("Board"));
  Frames(2);
  EXPECT_EQ(Discovered(), std::vector<int>{1});
  EXPECT_TRUE(CraftingHooks::isBlueprintDiscovered.Get()(1));
  EXPECT_FALSE(CraftingHooks::isBlueprintDiscovered.Get()(0));
}

TEST_F(BlueprintTest, TheAccidentalMarkOnlyTouchesBlueprints) {
  book->recipes = {MakeRecipe({3}, {4})};
  LoadBoard();
  GameObject* blueprint = Spawn(24)->gameObject();
  GameObject* wood = Spawn(3)->gameObject();
  // No frame runs in this test, so the mark must take effect at once, before the blueprint starts.
  CraftingHooks::markAccidentalBlueprint.Get()(*blueprint, 0);
  CraftingHooks::markAccidentalBlueprint.Get()(*wood, 0);  // no Blueprint: nothing to mark
  EXPECT_TRUE(blueprint->GetComponent<Blueprint>()->isAccidental);
  EXPECT_EQ(wood->GetComponent<Blueprint>(), nullptr);
}

}  // namespace
}  // namespace cb::testing

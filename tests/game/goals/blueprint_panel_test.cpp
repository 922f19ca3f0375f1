/*
 * Runs the blueprint panel and its cards against small recipe books and compares the shown titles,
 * ingredient lines and warnings in Chinese and English. A test fills book->recipes, LoadPanel sets
 * the discovered recipe indexes and adds the panel, and the next Frame() starts the panel, which
 * fills in its cards. The discovered set is static and the current language is global, so both
 * reach the cards without being passed to them. Tests that set no language expect Chinese.
 */
#include <tuple>

#include "blueprint_fixture.h"

namespace cb::testing {
namespace {

class BlueprintPanelTest : public BlueprintFixture {
 protected:
  void LoadPanel(std::set<int> discovered) {
    LoadBoard();
    // Set before the panel exists, so the indexes are in place when the panel first builds its
    // cards, in the Frame() after this call.
    Blueprint::discoveredBlueprints = std::move(discovered);
    AddPanel();
  }
};

TEST_F(BlueprintPanelTest, StartsHiddenWithCardsInRecipeOrderUpToTheMaximum) {
  for (int i = 0; i < 10; ++i) book->recipes.push_back(MakeRecipe({3}, {4}));
  book->recipes[1] = MakeRecipe({3, 3, 4}, {5});
  // The set sorts these to 1, 4, 9, hence recipe 1's card comes first. Index 9 does have a recipe,
  // since the book holds ten, but it lies beyond the panel's maximum of 5, so it yields one
  // warning and no card.
  LoadPanel({4, 1, 9});
  LogCapture log;
  Frame();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_FALSE(noBlueprints->gameObject()->activeSelf());
  ASSERT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Title(Cards()[0]), "Q");
  // Recipe 1 takes {3, 3, 4}: equal ingredients are counted together, two of kind 3 and one of
  // kind 4.
  EXPECT_EQ(Description(Cards()[0]), "木头 ×2、石头 ×1");
  EXPECT_EQ(Title(Cards()[1]), "石头");
  int warnings = 0;
  for (const LogLine& line : log.Lines())
    if (line.level == LogLevel::Warning &&
        line.text == "No more blueprints available. Attempted blueprint index 9 is beyond the max of 5.")
      ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(BlueprintPanelTest, NothingDiscoveredShowsTheNoBlueprintsText) {
  book->recipes = {MakeRecipe({3}, {4})};
  LoadPanel({});
  // Hidden by hand first, so the check below passes only if the panel itself turns the text on.
  noBlueprints->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(noBlueprints->gameObject()->activeSelf());
  EXPECT_TRUE(Cards().empty());
}

TEST_F(BlueprintPanelTest, EachRebuildReplacesEveryCard) {
  book->recipes = {MakeRecipe({3}, {4}), MakeRecipe({4}, {3})};
  LoadPanel({0});
  Frame();
  BlueprintUI* before = Cards().at(0);
  Blueprint::discoveredBlueprints->insert(1);
  panel->ForcePopulateBlueprintsFromSavedIndex();
  ASSERT_EQ(Cards().size(), 2u);
  // The old card is only marked for removal here and is still a child, so its address cannot have
  // been reused and comparing pointers is sound. Cards() leaves it out; the Frame() below takes it
  // off, and two children remain.
  EXPECT_NE(Cards()[0], before);
  Frame();
  EXPECT_EQ(cardParent->Children().size(), 2u);
}

TEST_F(BlueprintPanelTest, CardsShowTheirRecipeOrWhatIsWrongWithItInTheShownLanguage) {
  struct Case {
    Language language;
    int recipe;
    const char* title;
    const char* description;
    const char* warning;  // nullptr: none expected; log lines keep one language
  } cases[] = {
      {Language::English, 0, "Wood or Stone", "Wood x 2, Stone x 1", nullptr},
      {Language::English, 1, "Stone", "No ingredients needed", nullptr},
      {Language::English, 2, "No valid product indexes", "", nullptr},
      {Language::English, 3, "InvalidIndex or Wood", "Stone x 1", "Invalid product index 99"},
      {Language::English, 4, "Wood", "Stone x 1", "Ingredient index 99 is out of range."},
      {Language::English, 7, "Invalid Recipe Index", "", "Invalid recipe index 7"},
      {Language::English, -1, "Invalid Recipe Index", "", "Invalid recipe index -1"},
      {Language::Chinese, 0, "木头或石头", "木头 ×2、石头 ×1", nullptr},
      {Language::Chinese, 1, "石头", "不需要材料", nullptr},
      {Language::Chinese, 2, "没有有效的产物编号", "", nullptr},
      {Language::Chinese, 3, "无效编号或木头", "石头 ×1", "Invalid product index 99"},
      {Language::Chinese, 4, "木头", "石头 ×1", "Ingredient index 99 is out of range."},
      {Language::Chinese, 7, "无效的配方编号", "", "Invalid recipe index 7"},
  };
  // Indexes 0 to 4 exist, so cases 7 and -1 fall outside at either end. Recipe 0 repeats kind 3
  // around kind 4 to show that counting does not need neighbours. Index 99 is outside the
  // catalogue: as a product it keeps its place under a placeholder name, as an ingredient it is
  // dropped from the line.
  book->recipes = {MakeRecipe({3, 4, 3}, {3, 4}), MakeRecipe({}, {4}), MakeRecipe({3}, {}),
                   MakeRecipe({4}, {99, 3}), MakeRecipe({99, 4, 99}, {3})};
  LoadPanel({});
  Frame();
  GameObject* card = App::Current().Clone(*panel->blueprintCardTemplate, cardParent);
  auto* ui = card->GetComponent<BlueprintUI>();
  for (const Case& c : cases) {
    SetCurrentLanguage(c.language);
    LogCapture log;
    // One card serves all cases, so both labels must be overwritten on each call: recipe 2 expects
    // an empty description right after recipe 1 has written one.
    ui->UpdateUIForRecipe(c.recipe);
    EXPECT_EQ(Title(ui), c.title) << c.recipe;
    EXPECT_EQ(Description(ui), c.description) << c.recipe;
    if (c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.recipe;
    }
  }
  ui->recipeBook.reset();
  for (auto [language, title, description] :
       {std::tuple{Language::English, "Missing RecipeBook", "Cannot show recipe info."},
        std::tuple{Language::Chinese, "缺少配方书", "无法显示配方信息."}}) {
    SetCurrentLanguage(language);
    LogCapture log;
    // Recipe 0 was valid a moment ago, so the message can only come from the missing book.
    ui->UpdateUIForRecipe(0);
    EXPECT_EQ(Title(ui), title);
    EXPECT_EQ(Description(ui), description);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RecipeBook is not assigned to BlueprintUI!"));
  }
}

TEST_F(BlueprintPanelTest, ASwitchOfTheLanguageRewritesEveryCard) {
  book->recipes = {MakeRecipe({3, 3}, {4}), MakeRecipe({4}, {3, 4})};
  LoadPanel({0, 1});
  Frame();
  SetCurrentLanguage(Language::English);
  // No frame runs between the switch and these checks, so the new texts must be there at once.
  // Cards() is asked again after each switch instead of keeping card pointers.
  ASSERT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Title(Cards()[0]), "Stone");
  EXPECT_EQ(Description(Cards()[0]), "Wood x 2");
  EXPECT_EQ(Title(Cards()[1]), "Wood or Stone");
  SetCurrentLanguage(Language::Chinese);
  ASSERT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Title(Cards()[1]), "木头或石头");
  EXPECT_EQ(Description(Cards()[1]), "石头 ×1");
}

TEST_F(BlueprintPanelTest, UpdateUIShowsTheLastRecipeTheShopHandedOut) {
  book->recipes = {MakeRecipe({3}, {4}), MakeRecipe({4}, {3})};
  LoadPanel({});
  Frame();
  auto* ui = App::Current().Clone(*panel->blueprintCardTemplate, cardParent)->GetComponent<BlueprintUI>();
  // The shop's index points at the next recipe to hand out, so 2 means recipe 1 was the last; its
  // product is kind 3. Used as it stands, 2 would be past the end of this two-recipe book.
  Blueprint::nextRecipeIndex = 2;
  ui->UpdateUI();
  EXPECT_EQ(Title(ui), "木头");
}

TEST_F(BlueprintPanelTest, WithoutACardTemplateNoCardsButTheTextStillFollows) {
  book->recipes = {MakeRecipe({3}, {4})};
  LoadPanel({0});
  panel->blueprintCardTemplate = nullptr;
  // Turned on by hand so that the panel has to turn it off: one recipe is discovered, even though
  // no card can be made for it.
  noBlueprints->gameObject()->SetActive(true);
  Frame();
  EXPECT_TRUE(Cards().empty());
  EXPECT_FALSE(noBlueprints->gameObject()->activeSelf());
}

TEST_F(BlueprintPanelTest, EveryPressTogglesThePanelAndAsksForAnInterstitial) {
  book->recipes = {MakeRecipe({3}, {4})};
  LoadPanel({0});
  Frame();
  panel->TogglePanel();
  EXPECT_TRUE(panelObject->activeSelf());
  panel->TogglePanel();
  EXPECT_FALSE(panelObject->activeSelf());
  // Closing counts as well as opening, hence two calls for the two presses.
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 2);
}

}  // namespace
}  // namespace cb::testing

// The preview of a drop: what it would start, what a known recipe still needs, and the hover list,
// in both languages.
#include <map>

#include "../board/board_fixture.h"
#include "game/board/recipe_words.h"
#include "game/crafting/drop_preview.h"
#include "platform/core/language.h"

namespace cb {
namespace {

constexpr int kVillager = 0, kTree = 1, kWood = 3, kStone = 4, kBerry = 6, kHouse = 11, kSapling = 23;
// Positions in the book, which have to follow the order in which the constructor lists the
// recipes.
constexpr int kChop = 0, kHouseRecipe = 1;

// Sets up a book with two recipes and names for the kinds in both languages. A test fills
// knownRecipes, spawns pieces, asks for a preview and compares its description word for word.
class DropPreviewTest : public BoardFixture {
 protected:
  DropPreviewTest() {
    Recipe chop;
    chop.ingredientIndexes = {kVillager, kTree};
    chop.resultIndexes = {kWood, kSapling};
    // With weights and no spawnAllResults one of the two results is picked, so descriptions join
    // them with "or" instead of adding them up.
    chop.resultWeights = {5, 1};
    chop.timeToMake = 6.f;
    Recipe house;
    house.ingredientIndexes = {kWood, kWood, kWood, kStone, kStone};
    house.resultIndexes = {kHouse};
    house.timeToMake = 25.f;
    book->recipes = {chop, house};
    // Only destructible kinds are named as used up. The tree's five uses appear in the text, and
    // the villager, left as it is, does not.
    Kind(kTree).isDestructable = true;
    Kind(kTree).maxUses = 5;
    Kind(kWood).isDestructable = true;
    Kind(kStone).isDestructable = true;
    LoadBoard();
    const std::map<int, std::string> zh = {{kVillager, "村民"}, {kTree, "树"}, {kWood, "木头"}, {kStone, "石头"},
                                           {kHouse, "房子"}, {kSapling, "树苗"}, {kBerry, "浆果"}};
    const std::map<int, std::string> en = {{kVillager, "villager"}, {kTree, "tree"}, {kWood, "wood"}, {kStone, "stone"},
                                           {kHouse, "house"}, {kSapling, "sapling"}, {kBerry, "berry"}};
    const std::map<int, std::string> enPlural = {{kVillager, "villagers"}, {kTree, "trees"}, {kWood, "wood"},
                                                 {kStone, "stone"}, {kHouse, "houses"}, {kSapling, "saplings"},
                                                 {kBerry, "berries"}};
    // The maps are captured by value because the constructor's locals are gone when a test calls
    // this. The language is read on each call, so a test can switch it halfway. A kind missing
    // from the maps makes at() throw.
    name = [zh, en, enPlural](int kind, int count) {
      if (CurrentLanguage() != Language::English) return zh.at(kind);
      return (count == 1 ? en : enPlural).at(kind);
    };
  }
  std::vector<Element*> Pile(std::initializer_list<int> kinds) {
    std::vector<Element*> pile;
    for (int kind : kinds) pile.push_back(Spawn(kind));
    Frame();
    return pile;
  }
  // Looks into knownRecipes at the time of the call, so a test may change the set after the
  // fixture is built.
  std::function<bool(int)> known = [this](int recipe) { return knownRecipes.count(recipe) > 0; };
  std::set<int> knownRecipes;
  ShownNameOf name;
};

TEST_F(DropPreviewTest, ADropThatWouldStartARecipeNamesItsResultsTimeAndWhatItUsesUp) {
  Element* villager = Spawn(kVillager);
  const std::vector<Element*> pile = Pile({kTree});
  // The carried piece is passed apart from the pile under it, but counts as an ingredient and
  // comes first in the match.
  const DropPreview preview = PreviewDrop(*book, *villager, pile, known);
  ASSERT_EQ(preview.starts.size(), 1u);
  EXPECT_EQ(preview.starts[0].recipeIndex, kChop);
  EXPECT_EQ(preview.starts[0].ingredients, (std::vector<Element*>{villager, pile[0]}));
  EXPECT_TRUE(preview.missing.empty());
  EXPECT_EQ(DescribePreview(*book, preview, name), "木头或树苗 · 6 秒 · 用掉 树 (5 次)");
  // The preview holds no words, so the same one can be described again in another language.
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(DescribePreview(*book, preview, name), "wood or sapling · 6 s · uses up tree (5 uses)");
}

TEST_F(DropPreviewTest, APileThatIsPartOfAKnownRecipeTellsWhatItStillNeeds) {
  knownRecipes = {kHouseRecipe};
  Element* wood = Spawn(kWood);
  // Together with the carried piece this makes three wood and one stone. The house takes three and
  // two, so one stone is missing.
  const DropPreview preview = PreviewDrop(*book, *wood, Pile({kWood, kWood, kStone}), known);
  EXPECT_TRUE(preview.starts.empty());
  ASSERT_EQ(preview.missing.size(), 1u);
  EXPECT_EQ(preview.missing[0].recipeIndex, kHouseRecipe);
  EXPECT_EQ(preview.missing[0].needs, (std::vector<std::pair<int, int>>{{kStone, 1}}));
  EXPECT_EQ(DescribePreview(*book, preview, name), "房子: 还需 1 石头");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(DescribePreview(*book, preview, name), "house: needs 1 stone");
}

struct QuietCase {
  // Serves as the name of the generated test, so it may hold only letters and digits and has to be
  // unique.
  const char* name;
  std::vector<int> pile;
  bool houseKnown;
};

// The base already is a gtest fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class QuietPreviewTest : public DropPreviewTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietPreviewTest, NothingToStartAndNoKnownRecipeInCommonPreviewsNothing) {
  const QuietCase& c = GetParam();
  if (c.houseKnown) knownRecipes = {kHouseRecipe};
  Element* wood = Spawn(kWood);
  std::vector<Element*> pile;
  for (int kind : c.pile) pile.push_back(Spawn(kind));
  Frame();
  const DropPreview preview = PreviewDrop(*book, *wood, pile, known);
  EXPECT_TRUE(preview.Empty());
  EXPECT_EQ(DescribePreview(*book, preview, name), "");
}

// The carried piece is wood in each case. On empty ground it previews nothing even though the
// known house needs wood. With an unknown recipe, two wood and a stone must not give the house
// away. In the last case berry and tree share nothing with the house, so the carried wood alone is
// not enough.
INSTANTIATE_TEST_SUITE_P(Piles, QuietPreviewTest,
                         ::testing::Values(QuietCase{"EmptyGround", {}, true},
                                           QuietCase{"AnUnknownRecipeStaysASecret", {kWood, kStone}, false},
                                           QuietCase{"NothingInCommon", {kBerry, kTree}, true}),
                         [](const ::testing::TestParamInfo<QuietCase>& info) { return info.param.name; });

TEST_F(DropPreviewTest, HoveringAPieceListsTheKnownRecipesItTakesPartIn) {
  EXPECT_TRUE(KnownRecipesWith(*book, kStone, known).empty()) << "nothing known yet";
  knownRecipes = {kChop, kHouseRecipe};
  // Stone is needed only by the house and the villager only by chopping, so each list has one
  // entry.
  EXPECT_EQ(KnownRecipesWith(*book, kStone, known), std::vector<int>{kHouseRecipe});
  EXPECT_EQ(KnownRecipesWith(*book, kVillager, known), std::vector<int>{kChop});
  // Equal ingredients are counted together: 3, 3, 3, 4, 4 in the recipe becomes three wood and two
  // stone.
  EXPECT_EQ(DescribeRecipes(*book, {kChop, kHouseRecipe}, name), "木头或树苗 = 1 村民 + 1 树\n房子 = 3 木头 + 2 石头");
}


// Where a count comes before a name, English says it in the plural; Chinese has none. Alternatives
// join as on the blueprint labels: "或" with no spaces, " or " in English.
TEST_F(DropPreviewTest, CountsAboveOneTakeThePluralAndAlternativesJoinLikeTheBlueprintLabels) {
  Recipe family;
  family.ingredientIndexes = {kHouse, kVillager, kVillager};
  family.resultIndexes = {kVillager};
  family.timeToMake = 60.f;
  Recipe basket;
  basket.ingredientIndexes = {kVillager, kTree};
  basket.resultIndexes = {kBerry, kBerry};
  // Both berries are created, so they are counted as "2 berries" and not offered as alternatives.
  basket.spawnAllResults = true;
  basket.timeToMake = 5.f;
  // Appended after the two recipes of the fixture, which gives them the indexes 2 and 3 used
  // below.
  book->recipes.push_back(family);
  book->recipes.push_back(basket);
  const int familyRecipe = 2, basketRecipe = 3;
  SetCurrentLanguage(Language::English);
  // The lines follow the order of the list passed in, not that of the book. One house stays
  // singular while two villagers take the plural.
  EXPECT_EQ(DescribeRecipes(*book, {familyRecipe, kHouseRecipe, kChop}, name),
            "villager = 1 house + 2 villagers\nhouse = 3 wood + 2 stone\nwood or sapling = 1 villager + 1 tree");
  EXPECT_EQ(DescribeResults(book->recipes[basketRecipe], name), "2 berries");
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(DescribeRecipes(*book, {familyRecipe}, name), "村民 = 1 房子 + 2 村民");
  EXPECT_EQ(DescribeResults(book->recipes[basketRecipe], name), "2 浆果");
  // Built with ProductSeparator, so the text stays tied to the separator function instead of a
  // copy of its characters.
  EXPECT_EQ(DescribeResults(book->recipes[kChop], name), "木头" + ProductSeparator() + "树苗");
}

}  // namespace
}  // namespace cb

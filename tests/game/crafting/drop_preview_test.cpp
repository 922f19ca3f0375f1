// The preview of a drop: what it would start, what a known recipe still needs, and the hover list,
// in both languages.
#include <map>

#include "../board/board_fixture.h"
#include "game/crafting/drop_preview.h"
#include "platform/core/language.h"

namespace cb {
namespace {

constexpr int kVillager = 0, kTree = 1, kWood = 3, kStone = 4, kBerry = 6, kHouse = 11, kSapling = 23;
constexpr int kChop = 0, kHouseRecipe = 1;

class DropPreviewTest : public BoardFixture {
 protected:
  DropPreviewTest() {
    Recipe chop;
    chop.ingredientIndexes = {kVillager, kTree};
    chop.resultIndexes = {kWood, kSapling};
    chop.resultWeights = {5, 1};
    chop.timeToMake = 6.f;
    Recipe house;
    house.ingredientIndexes = {kWood, kWood, kWood, kStone, kStone};
    house.resultIndexes = {kHouse};
    house.timeToMake = 25.f;
    book->recipes = {chop, house};
    Kind(kTree).isDestructable = true;
    Kind(kTree).maxUses = 5;
    Kind(kWood).isDestructable = true;
    Kind(kStone).isDestructable = true;
    LoadBoard();
    const std::map<int, std::string> zh = {{kVillager, "村民"}, {kTree, "树"}, {kWood, "木头"}, {kStone, "石头"},
                                           {kHouse, "房子"}, {kSapling, "树苗"}, {kBerry, "浆果"}};
    const std::map<int, std::string> en = {{kVillager, "villager"}, {kTree, "tree"}, {kWood, "wood"}, {kStone, "stone"},
                                           {kHouse, "house"}, {kSapling, "sapling"}, {kBerry, "berry"}};
    name = [zh, en](int kind) { return (CurrentLanguage() == Language::English ? en : zh).at(kind); };
  }
  std::vector<Element*> Pile(std::initializer_list<int> kinds) {
    std::vector<Element*> pile;
    for (int kind : kinds) pile.push_back(Spawn(kind));
    Frame();
    return pile;
  }
  std::function<bool(int)> known = [this](int recipe) { return knownRecipes.count(recipe) > 0; };
  std::set<int> knownRecipes;
  ShownNameOf name;
};

TEST_F(DropPreviewTest, ADropThatWouldStartARecipeNamesItsResultsTimeAndWhatItUsesUp) {
  Element* villager = Spawn(kVillager);
  const std::vector<Element*> pile = Pile({kTree});
  const DropPreview preview = PreviewDrop(*book, *villager, pile, known);
  ASSERT_EQ(preview.starts.size(), 1u);
  EXPECT_EQ(preview.starts[0].recipeIndex, kChop);
  EXPECT_EQ(preview.starts[0].ingredients, (std::vector<Element*>{villager, pile[0]}));
  EXPECT_TRUE(preview.missing.empty());
  EXPECT_EQ(DescribePreview(*book, preview, name), "木头 或 树苗 · 6 秒 · 用掉 树 (5 次)");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(DescribePreview(*book, preview, name), "wood or sapling · 6 s · uses up tree (5 uses)");
}

TEST_F(DropPreviewTest, APileThatIsPartOfAKnownRecipeTellsWhatItStillNeeds) {
  knownRecipes = {kHouseRecipe};
  Element* wood = Spawn(kWood);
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
  const char* name;
  std::vector<int> pile;
  bool houseKnown;
};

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

INSTANTIATE_TEST_SUITE_P(Piles, QuietPreviewTest,
                         ::testing::Values(QuietCase{"EmptyGround", {}, true},
                                           QuietCase{"AnUnknownRecipeStaysASecret", {kWood, kStone}, false},
                                           QuietCase{"NothingInCommon", {kBerry, kTree}, true}),
                         [](const ::testing::TestParamInfo<QuietCase>& info) { return info.param.name; });

TEST_F(DropPreviewTest, HoveringAPieceListsTheKnownRecipesItTakesPartIn) {
  EXPECT_TRUE(KnownRecipesWith(*book, kStone, known).empty()) << "nothing known yet";
  knownRecipes = {kChop, kHouseRecipe};
  EXPECT_EQ(KnownRecipesWith(*book, kStone, known), std::vector<int>{kHouseRecipe});
  EXPECT_EQ(KnownRecipesWith(*book, kVillager, known), std::vector<int>{kChop});
  EXPECT_EQ(DescribeRecipes(*book, {kChop, kHouseRecipe}, name), "木头 或 树苗 = 1 村民 + 1 树\n房子 = 3 木头 + 2 石头");
}

}  // namespace
}  // namespace cb

/*
 * Covers how a drop chooses its recipes and pieces. The first tests call the matching functions on
 * loose elements; the others load a board, drop on it and look at the processes the combiner
 * started. Larger recipes go first, equal ones in book order, and pieces are taken in the order
 * they were gathered. A piece taken by one process is out of reach for the next, so one drop can
 * start several processes on separate pieces.
 */
#include "../board/board_fixture.h"

#include "platform/core/log.h"

namespace cb {
namespace {

Recipe Make(std::vector<int> ingredients, std::vector<int> results = {5}) {
  Recipe r;
  r.ingredientIndexes = std::move(ingredients);
  r.resultIndexes = std::move(results);
  r.timeToMake = 1;
  return r;
}

// A process holds its ingredients as Refs; plain pointers can be compared with a gathered list
// directly.
std::vector<Element*> Ingredients(const CombinationProcess& p) {
  std::vector<Element*> out;
  for (const Ref<Element>& e : p.ingredients) out.push_back(e.Get());
  return out;
}

TEST(RecipeMatchingTest, CanFormRecipeNeedsEachKindAsOftenAsItIsListed) {
  // Loose elements without a board are enough, as these functions go by elementIndex alone.
  Element a, b, c, v;
  a.elementIndex = b.elementIndex = c.elementIndex = 3;
  v.elementIndex = 0;
  struct Case {
    std::vector<int> ingredients;
    std::vector<Element*> pool;
    bool formable;
  };
  // A recipe listing kind 3 three times needs three separate pieces, so two are too few even
  // though the kind is present.
  const Case cases[] = {
      {{3, 3, 3}, {&a, &b}, false},
      {{3, 3, 3}, {&a, &b, &c}, true},
      {{3, 0, 3}, {&v, &a, &b, &c}, true},  // extra elements do not matter
      {{0, 8}, {&v, &a}, false},             // a missing kind
      {{0}, {}, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(CanFormRecipe(Make(k.ingredients), BuildIngredientPool(k.pool)), k.formable)
        << k.ingredients.size() << " ingredients, pool of " << k.pool.size();
}

TEST(RecipeMatchingTest, SelectionIsGroupedByFirstAppearanceAndTakesTheFirstGathered) {
  Element v1, v2, x1, x2, x3;
  v1.elementIndex = v2.elementIndex = 0;
  x1.elementIndex = x2.elementIndex = x3.elementIndex = 8;
  const IngredientPool pool = BuildIngredientPool({&x1, &v1, &x2, &v2, &x3});
  // Kind 8 is listed first, so both of its pieces come before the villager, although the recipe
  // names them around it. The spare x3 and v2, gathered later, stay unused.
  EXPECT_EQ(SelectElementsForRecipe(Make({8, 0, 8}), pool), (std::vector<Element*>{&x1, &x2, &v1}));
  EXPECT_EQ(SelectElementsForRecipe(Make({0, 8}), pool), (std::vector<Element*>{&v1, &x1}));
}

class MatchingTest : public BoardFixture {};

TEST_F(MatchingTest, TheLargerRecipeWins) {
  // The larger recipe stands second, so plain book order would pick index 0 and fail the test.
  book->recipes = {Make({0, 3}), Make({0, 3, 3})};
  LoadBoard();
  Spawn(0);
  Spawn(3, {0.5f, 0, 0});
  Spawn(3, {-0.5f, 0, 0});
  combiner->TryStartCombination({0, 0, 0}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  EXPECT_EQ(combiner->activeCombinations[0]->recipeIndex, 1);
}

TEST_F(MatchingTest, EqualSizesGoInBookOrder) {
  // One villager, one tree, one rock: both two-ingredient recipes want the villager.
  book->recipes = {Make({0, 4}), Make({0, 3}), Make({5, 6}), Make({7})};
  LoadBoard();
  Spawn(0);
  Spawn(3, {0.5f, 0, 0});
  Spawn(4, {-0.5f, 0, 0});
  Spawn(5, {0, 0, 0.5f});
  Spawn(6, {0, 0, -0.5f});
  // Recipe 0 takes the only villager, which leaves recipe 1 without one. Recipe 2 needs kinds 5
  // and 6, both still free, and recipe 3 finds no piece of kind 7.
  combiner->TryStartCombination({0, 0, 0}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 2u);
  EXPECT_EQ(combiner->activeCombinations[0]->recipeIndex, 0) << "the rock recipe is earlier in the book";
  EXPECT_EQ(combiner->activeCombinations[1]->recipeIndex, 2) << "disjoint elements start too, after it";
}

TEST_F(MatchingTest, OneDropStartsTheSameRecipeAsOftenAsThePoolAllows) {
  book->recipes = {Make({3, 3})};
  LoadBoard();
  for (int i = 0; i < 4; ++i) Spawn(3, {0.3f * i, 0, 0});
  // Has to be read before the drop: pieces in a running process are no longer gathered. The order
  // seen here is the one in which the drop hands them out, the first two to one process and the
  // next two to the other.
  const std::vector<Element*> gathered = combiner->GetNearbyElements({0, 0, 0}, 2);
  ASSERT_EQ(gathered.size(), 4u);
  combiner->TryStartCombination({0, 0, 0}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 2u);
  EXPECT_EQ(Ingredients(*combiner->activeCombinations[0]), (std::vector<Element*>{gathered[0], gathered[1]}));
  EXPECT_EQ(Ingredients(*combiner->activeCombinations[1]), (std::vector<Element*>{gathered[2], gathered[3]}));
}

TEST_F(MatchingTest, GatheringOrderDecidesWhichVillagerWorks) {
  book->recipes = {Make({0, 8})};
  LoadBoard();
  // The farther villager is spawned first and the nearer one second. The test assumes neither
  // order and asks the combiner which of them it gathers first.
  Spawn(0, {1.5f, 0, 0});
  Spawn(0, {0.2f, 0, 0});
  Spawn(8);
  const std::vector<Element*> gathered = combiner->GetNearbyElements({0, 0, 0}, 2);
  Element* first = nullptr;
  Element* second = nullptr;
  // The first villager met fills `first` and the next one fills `second`; the piece of kind 8 is
  // skipped.
  for (Element* e : gathered) {
    if (e->elementIndex != 0) continue;
    (first ? second : first) = e;
  }
  ASSERT_TRUE(first && second);
  combiner->TryStartCombination({0, 0, 0}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  EXPECT_EQ(Ingredients(*combiner->activeCombinations[0])[0], first);
  EXPECT_TRUE(first->isBeingCombined);
  EXPECT_TRUE(Working(first));
  EXPECT_FALSE(second->isBeingCombined);
  EXPECT_FALSE(Working(second));
}

TEST_F(MatchingTest, ElementsBeingCombinedOrOutOfReachAreInvisible) {
  book->recipes = {Make({3, 3})};
  LoadBoard();
  Spawn(3);
  Spawn(3, {0.4f, 0, 0});
  Spawn(3, {5, 0, 0});  // beyond the radius
  combiner->TryStartCombination({0, 0, 0}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  // Two pieces are at work and the third lies 5 units away, beyond the radius of 2, so nothing is
  // left to gather.
  EXPECT_TRUE(combiner->GetNearbyElements({0, 0, 0}, 2).empty());
  Spawn(3, {0.2f, 0, 0});
  combiner->TryStartCombination({0, 0, 0}, 2);
  EXPECT_EQ(combiner->activeCombinations.size(), 1u) << "the new element has no free partner in reach";
}

TEST_F(MatchingTest, ProcessCentreIsTheIngredientsMeanAtResultHeight) {
  book->recipes = {Make({3, 4})};
  LoadBoard();
  Spawn(3, {1, 0.5f, 0});
  Spawn(4, {0, 1.5f, 1});
  combiner->TryStartCombination({0.5f, 1, 0.5f}, 2);
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  const CombinationProcess& p = *combiner->activeCombinations[0];
  // The ingredients' mean is (0.5, 1, 0.5). The centre keeps its x and z but takes the fixed
  // result height of 2, while the slider stands at 1 + 3 = 4. Halves are exact in floating point,
  // so plain equality works.
  EXPECT_EQ(p.centerPosition, glm::vec3(0.5f, 2.0f, 0.5f));
  ASSERT_TRUE(p.sliderGO);
  EXPECT_EQ(p.sliderGO->transform().Position(), glm::vec3(0.5f, 4.0f, 0.5f)) << "3 above the mean";
  EXPECT_EQ(p.sliderGO->Parent(), app.Find("Sliders"));
}

TEST_F(MatchingTest, AnEmptyBookWarnsAtCreationAndMatchesNothing) {
  // Has to exist before LoadBoard, because the warning comes while the board is loaded.
  LogCapture log;
  LoadBoard();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RecipeBook is not set or empty!"));
  Spawn(3);
  combiner->TryStartCombination({0, 0, 0}, 2);
  EXPECT_TRUE(combiner->activeCombinations.empty());
}

TEST_F(MatchingTest, ASecondCombinerRemovesItsObject) {
  book->recipes = {Make({3})};
  LoadBoard();
  GameObject* second = Clone(*app.Find("Combiner"), {0, 0, 0}, glm::quat(1, 0, 0, 0));
  Ref<GameObject> secondRef(second);
  // The copy removes itself within this frame. After it, only the Ref may be asked about the
  // object, not `second`.
  Frame();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(ElementCombiner::Instance.Get(), combiner);
}

}  // namespace
}  // namespace cb

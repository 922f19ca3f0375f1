/*
 * Checks how recipes are ordered and looked up in the book, and how one result is drawn by weight.
 * The drawing is tested in two layers: fixed draw numbers give exact answers, and seeded random
 * picks then confirm the proportions.
 */
#include <gtest/gtest.h>

#include "game/board/recipe_book.h"
#include "game/board/weighted_result.h"
#include "platform/core/random.h"

namespace cb {
namespace {

// Result and time are the same for every recipe built here, so only the ingredients can tell two
// of them apart.
Recipe WithIngredients(std::vector<int> ingredients) {
  Recipe r;
  r.ingredientIndexes = std::move(ingredients);
  r.resultIndexes = {1};
  r.timeToMake = 1;
  return r;
}

TEST(RecipeBookTest, MatchingOrderIsLargestFirstAndBookOrderAmongEquals) {
  RecipeBook book;
  book.recipes = {WithIngredients({0, 3}), WithIngredients({1}), WithIngredients({0, 3, 3}),
                  WithIngredients({4, 5}), WithIngredients({2})};
  // The ingredient counts are 2, 1, 3, 2, 1, so index 2 leads, then 0 and 3, then 1 and 4.
  EXPECT_EQ(book.MatchingOrder(), (std::vector<int>{2, 0, 3, 1, 4}));
}

TEST(RecipeBookTest, ARecipeIsFoundByIdentityNotByEqualContents) {
  RecipeBook book;
  book.recipes = {WithIngredients({3, 3}), WithIngredients({3, 3})};
  // A search by contents would stop at the first entry and answer 0.
  EXPECT_EQ(book.FindRecipeIndex(book.recipes[1]), 1) << "equal contents, its own position";
  const Recipe copy = book.recipes[0];
  EXPECT_EQ(book.FindRecipeIndex(copy), -1) << "a copy is not a book entry";
}

TEST(RecipeBookTest, TemplateOutsideTheCatalogueIsNull) {
  RecipeBook book;
  EXPECT_EQ(book.Template(-1), nullptr);
  EXPECT_EQ(book.Template(0), nullptr);
}

TEST(WeightedResultTest, DrawsWalkTheRunningSumOfWeights) {
  struct Case {
    std::vector<int> results, weights;
    // Draws count from 1 up to the total weight, so the length of this list is also the expected
    // total. With weights 3 and 1 the running sums are 3 and 4: draws 1 to 3 give the first
    // result, draw 4 the second.
    std::vector<int> expectedPerDraw;  // draw 1, 2, ...
  };
  const Case cases[] = {
      {{3, 4}, {3, 1}, {3, 3, 3, 4}},
      {{3, 4, 5}, {2}, {3, 3, 4, 5}},        // missing weights count as 1
      {{3, 4, 5}, {0, -5, 2}, {3, 4, 5, 5}},  // zero and negative count as 1
      {{3}, {1, 9}, {3}},                      // weights beyond the results are ignored
  };
  for (const Case& c : cases) {
    Recipe r;
    r.resultIndexes = c.results;
    r.resultWeights = c.weights;
    ASSERT_EQ(TotalResultWeight(r), static_cast<int64_t>(c.expectedPerDraw.size()));
    for (size_t d = 0; d < c.expectedPerDraw.size(); ++d)
      EXPECT_EQ(WeightedResultForDraw(r, static_cast<int64_t>(d + 1)), c.expectedPerDraw[d]) << "draw " << d + 1;
  }
}

TEST(WeightedResultTest, PickCoversEveryEntryAndFailsWithoutResults) {
  Random::Seed(7);
  Recipe r;
  r.resultIndexes = {3, 4};
  r.resultWeights = {3, 1};
  int threes = 0, fours = 0;
  for (int i = 0; i < 400; ++i) {
    int e = PickWeightedResult(r);
    ASSERT_TRUE(e == 3 || e == 4);
    (e == 3 ? threes : fours)++;
  }
  // About 300 against 100 is expected in 400 picks; asking for only twice as many leaves room for
  // chance.
  EXPECT_GT(fours, 0);
  EXPECT_GT(threes, 2 * fours) << "weight 3 against 1";
  EXPECT_EQ(PickWeightedResult(Recipe{}), -1);
}

TEST(WeightedResultTest, HugeWeightsDoNotWrapTheTotal) {
  Recipe r;
  r.resultIndexes = {3, 4};
  r.resultWeights = {2147483647, 2147483647};
  EXPECT_EQ(TotalResultWeight(r), int64_t{2} * 2147483647);
  // The total, 4294967294, needs more than 32 bits. This draw is the first one past the first
  // weight, so it must give the second result.
  EXPECT_EQ(WeightedResultForDraw(r, int64_t{2147483647} + 1), 4);
  int e = PickWeightedResult(r);
  EXPECT_TRUE(e == 3 || e == 4);
}

}  // namespace
}  // namespace cb

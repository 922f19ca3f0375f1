/*
 * Compares DropMatcher's plan for a pile with the plan PlanMatches makes from the book and the
 * ingredient pool. Both must choose the same recipes in the same order and use the very same
 * pieces. Hand-made cases pin the rules and the expected number of matches, and random books and
 * piles then search for differences. No board is needed, since matching reads only the kinds of
 * the pieces and their order.
 */
#include "game/crafting/drop_matcher.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "game/board/element.h"
#include "game/board/recipe_book.h"

namespace cb {
namespace {

Recipe Needing(std::vector<int> ingredients) {
  Recipe r;
  r.ingredientIndexes = std::move(ingredients);
  // A filler: the plans compared here hold recipe indexes and pieces, not results.
  r.resultIndexes = {1};
  return r;
}

// Pieces of the given kinds, in gathering order; they live as long as the set.
struct Pieces {
  // A deque keeps its elements in place when it grows at the end. In a vector, growth would move
  // them and leave the pointers in `gathered` dangling.
  std::deque<Element> store;
  std::vector<Element*> gathered;
  explicit Pieces(const std::vector<int>& kinds) {
    for (int kind : kinds) {
      store.emplace_back().elementIndex = kind;
      gathered.push_back(&store.back());
    }
  }
};

void ExpectSamePlan(const RecipeBook& book, const std::vector<Element*>& pieces, const std::string& what) {
  const std::vector<PlannedMatch> expected = PlanMatches(book, BuildIngredientPool(pieces));
  const std::vector<PlannedMatch> planned = DropMatcher(book).Plan(pieces);
  // Stops here on different sizes, as the loop would otherwise index past the end of the shorter
  // plan.
  ASSERT_EQ(planned.size(), expected.size()) << what;
  for (size_t i = 0; i < planned.size(); ++i) {
    EXPECT_EQ(planned[i].recipeIndex, expected[i].recipeIndex) << what << ", match " << i;
    EXPECT_EQ(planned[i].used, expected[i].used) << what << ", match " << i;
  }
}

TEST(DropMatcherTest, PlansWhatTheBookPlansOnHandMadeCases) {
  RecipeBook book;
  book.recipes = {Needing({0, 3}), Needing({0, 3, 3}), Needing({}), Needing({8, 0, 8}), Needing({64}),
                  Needing({0, 64, 128}), Needing({3, 0})};
  struct Case {
    const char* what;
    std::vector<int> kinds;
    size_t matches;
  };
  // In the fourth case the pool holds three of kind 0, three of 3 and two of 8. {0, 3, 3} goes
  // first, then {8, 0, 8}, and the last 0 and 3 form {0, 3}: three matches. The empty recipe must
  // never match, not even an empty pile.
  const Case cases[] = {
      {"nothing dropped", {}, 0},
      {"the larger recipe wins", {0, 3, 3}, 1},
      {"equal sizes: book order", {3, 0}, 1},
      {"the pool is used again after a match", {0, 3, 3, 0, 3, 8, 8, 0}, 3},
      {"kinds 64 apart share a mask bit", {0, 128, 64}, 1},
      {"a kind sharing a mask bit is no stand-in", {0, 128, 128}, 0},
      {"first gathered taken first", {8, 0, 8, 8, 0, 8, 3}, 2},
      {"no recipe", {5, 6, 7}, 0},
  };
  for (const Case& c : cases) {
    Pieces pieces(c.kinds);
    ExpectSamePlan(book, pieces.gathered, c.what);
    // The count is written by hand, so two planners that agree on a wrong plan still fail.
    EXPECT_EQ(DropMatcher(book).Plan(pieces.gathered).size(), c.matches) << c.what;
  }
}

TEST(DropMatcherTest, PlansWhatTheBookPlansOnRandomBooksAndPiles) {
  // A fixed seed gives the same 300 rounds on every run, so a failing round number can be looked
  // up again.
  std::mt19937 random(14);
  int planning = 0;  // rounds whose drop starts something: the comparison is not only of empty plans
  for (int round = 0; round < 300; ++round) {
    RecipeBook book;
    const int kinds = 2 + static_cast<int>(random() % 90);  // past 64, kinds share mask bits
    const int recipes = static_cast<int>(random() % 40);
    for (int r = 0; r < recipes; ++r) {
      std::vector<int> needs(random() % 6);
      for (int& n : needs) n = static_cast<int>(random() % static_cast<unsigned>(kinds));
      book.recipes.push_back(Needing(needs));
    }
    std::vector<int> dropped(random() % 50);
    // Piles keep to the first 12 kinds so that they often hold a whole recipe. Recipes may still
    // ask for kind 70, which shares its mask bit with a dropped 6.
    for (int& k : dropped) k = static_cast<int>(random() % static_cast<unsigned>(std::min(kinds, 12)));
    Pieces pieces(dropped);
    ExpectSamePlan(book, pieces.gathered, "round " + std::to_string(round));
    if (!PlanMatches(book, BuildIngredientPool(pieces.gathered)).empty()) ++planning;
  }
  EXPECT_GT(planning, 100);
}

}  // namespace
}  // namespace cb

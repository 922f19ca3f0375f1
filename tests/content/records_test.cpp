/*
 * Checks plain helper functions on hand-made values, with no App or scene: the weight of a
 * recipe's result, the comparison of task names and the blending of a colour gradient.
 */
#include <gtest/gtest.h>

#include "game/board/recipe.h"
#include "game/goals/task_record.h"
#include "game/settlement/light_preset.h"

namespace cb {
namespace {

// Four results but three weights, so index 3 has none.
TEST(Recipe, MissingAndNonPositiveWeightsCountAsOne) {
  const Recipe recipe{{0}, {3, 4, 6, 7}, {3, 0, -5}, 1.0f, false};
  EXPECT_EQ(ResultWeight(recipe, 0), 3);
  EXPECT_EQ(ResultWeight(recipe, 1), 1);
  EXPECT_EQ(ResultWeight(recipe, 2), 1);
  EXPECT_EQ(ResultWeight(recipe, 3), 1);  // beyond the weights
  EXPECT_EQ(ResultWeight(Recipe{{0}, {3}, {}, 1.0f, false}, 0), 1);
}

// Only the ends are trimmed: a doubled space inside still makes names differ.
TEST(TaskNames, MatchIgnoringCaseAndSurroundingSpace) {
  EXPECT_TRUE(TaskNamesMatch(" BUY AN ITEM\t", "Buy an item"));
  EXPECT_FALSE(TaskNamesMatch("Buy an item!", "Buy an item"));
  EXPECT_FALSE(TaskNamesMatch("Buy  an item", "Buy an item"));
  EXPECT_TRUE(TaskNamesMatch("蓝图", " 蓝图 "));
}

TEST(LightPreset, GradientBlendsBetweenKeysAndClampsAtTheEnds) {
  const ColorGradient g{{{0.25f, RgbColor{0, 0, 0}}, {0.75f, RgbColor{1, 0.5f, 0}}}};
  EXPECT_EQ(Evaluate(g, 0.0f), (RgbColor{0, 0, 0}));
  // (0.5 - 0.25) / (0.75 - 0.25) = 0.5, halfway between the keys.
  EXPECT_EQ(Evaluate(g, 0.5f), (RgbColor{0.5f, 0.25f, 0}));
  EXPECT_EQ(Evaluate(g, 1.0f), (RgbColor{1, 0.5f, 0}));
  // Without keys the default colour comes back.
  EXPECT_EQ(Evaluate(ColorGradient{}, 0.3f), RgbColor{});
}

}  // namespace
}  // namespace cb

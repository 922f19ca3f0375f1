// The drop preview's box: as wide as its text within bounds, wrapping long lines, and placed by the
// pointer without covering the carried piece or leaving the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/crafting/recipe_preview_layout.h"

namespace cb::testing {
namespace {

// Font size 28, padding 14 on each side, and a width between 240 and 760.
constexpr PreviewMeasure kMeasure{28.f, 14.f, 240.f, 760.f};

TEST(RecipePreviewSize, AShortChineseLineGetsABoxItsOwnWidthNotAFixedOne) {
  const glm::vec2 size = RecipePreviewSize("房子: 还需 1 石头", kMeasure);
  // Six characters and five narrow signs: about 245 units of text and the padding on both sides.
  EXPECT_GE(size.x, 6 * 28.f + 2 * 14.f);
  // The six wide characters and the padding alone take 6 * 28 + 2 * 14 = 196. The upper bound
  // leaves room for the narrow signs but rules out a box of the full 760.
  EXPECT_LT(size.x, 320.f);
  EXPECT_FLOAT_EQ(size.y, RecipePreviewSize("石头", kMeasure).y) << "one line";
}

TEST(RecipePreviewSize, KeepsToItsMinimumAndMaximumAndWrapsBeyondIt) {
  // A single digit with its padding is far narrower than 240, so the minimum decides.
  EXPECT_FLOAT_EQ(RecipePreviewSize("1", kMeasure).x, kMeasure.minWidth);
  const glm::vec2 one = RecipePreviewSize("木头", kMeasure);
  const std::string longLine(150, 'x');  // 150 narrow letters: well over the maximum
  const glm::vec2 wrapped = RecipePreviewSize(longLine, kMeasure);
  EXPECT_FLOAT_EQ(wrapped.x, kMeasure.maxWidth);
  // Padding is added once and not per line, so it is taken off before heights are compared. The
  // maximum leaves 760 - 28 = 732 units for text; three lines mean that the 150 letters fill more
  // than two of those.
  EXPECT_GE(wrapped.y - 2 * kMeasure.padding, 3 * (one.y - 2 * kMeasure.padding)) << "three lines or more";
  const glm::vec2 two = RecipePreviewSize("木头\n石头", kMeasure);
  EXPECT_FLOAT_EQ(two.y - 2 * kMeasure.padding, 2 * (one.y - 2 * kMeasure.padding));
  EXPECT_FLOAT_EQ(two.x, one.x) << "as wide as the longer line";
}

TEST(RecipePreviewSize, FollowsTheSizeTheTextIsDrawnAt) {
  PreviewMeasure larger = kMeasure;
  // Only the font size changes, so width and height must both grow from it; otherwise larger text
  // would run out of its box.
  larger.fontSize = 40.f;
  const std::string text = "房子: 还需 1 石头";
  EXPECT_GT(RecipePreviewSize(text, larger).x, RecipePreviewSize(text, kMeasure).x);
  EXPECT_GT(RecipePreviewSize(text, larger).y, RecipePreviewSize(text, kMeasure).y);
}

// One position of the pointer and of the piece in hand, with nullopt when nothing is carried. The
// description also becomes the test's name.
struct Placed {
  const char* what;
  glm::vec2 pointer;
  std::optional<CanvasBox> carried;
};

class RecipePreviewPlacement : public ::testing::TestWithParam<Placed> {};

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool Overlaps(glm::vec2 lo, glm::vec2 hi, const CanvasBox& b) {
  return lo.x < b.hi.x && b.lo.x < hi.x && lo.y < b.hi.y && b.lo.y < hi.y;
}

constexpr glm::vec2 kRoom{2118.f, 980.f};  // a phone held sideways
constexpr glm::vec2 kSize{300.f, 70.f};
constexpr float kGap = 28.f;

TEST_P(RecipePreviewPlacement, StaysInsideTheWindowAndOffTheCarriedPieceAndThePointer) {
  const Placed& c = GetParam();
  // The result is the corner with the smallest coordinates. Since y grows upwards, that is the
  // lower left one, and adding the size gives the upper right.
  const glm::vec2 lo = PlaceRecipePreview(c.pointer, c.carried, kSize, kRoom, kGap);
  const glm::vec2 hi = lo + kSize;
  EXPECT_GE(lo.x, 0.f);
  EXPECT_GE(lo.y, 0.f);
  EXPECT_LE(hi.x, kRoom.x);
  EXPECT_LE(hi.y, kRoom.y);
  if (c.carried) {
    EXPECT_FALSE(Overlaps(lo, hi, *c.carried)) << "covers the carried piece";
  }
  // The pointer counts as a square of 28 units, 14 to each side, so the box may not even come
  // close to it.
  EXPECT_FALSE(Overlaps(lo, hi, {c.pointer - glm::vec2(kGap / 2), c.pointer + glm::vec2(kGap / 2)})) << "under the pointer";
}

// Most cases block the usual place below and right of the pointer. Near the bottom the box would
// start at 40 - 28 - 70 = -58, and near the right edge it would end at 2080 + 28 + 300 = 2408,
// past 2118. The tall piece leaves 10 units above and below it, too little for a height of 70, so
// only its sides remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecipePreviewPlacement,
    ::testing::Values(Placed{"nothing carried", {1000, 500}, std::nullopt},
                      Placed{"a piece lifted above the pointer", {1000, 500}, CanvasBox{{950, 520}, {1050, 700}}},
                      Placed{"a wide piece reaching below the pointer", {1000, 500}, CanvasBox{{850, 380}, {1150, 640}}},
                      Placed{"near the bottom edge", {1000, 60}, CanvasBox{{950, 40}, {1050, 240}}},
                      Placed{"near the right edge", {2080, 500}, CanvasBox{{2030, 520}, {2118, 700}}},
                      Placed{"in the bottom right corner", {2100, 20}, CanvasBox{{2040, 0}, {2118, 200}}},
                      Placed{"a piece as tall as the window", {1000, 500}, CanvasBox{{900, 10}, {1100, 970}}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores. Spaces are the only characters
      // replaced, so descriptions must do without other punctuation.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(RecipePreviewPlacementRule, GoesBelowAndRightOfThePointerWhenThereIsRoom) {
  const glm::vec2 lo = PlaceRecipePreview({1000, 500}, CanvasBox{{950, 520}, {1050, 700}}, kSize, kRoom, kGap);
  // The box spans x from 1028 and has its top at 500 - 28 = 472. The piece ends at 520, above the
  // pointer, and so does not push it down.
  EXPECT_FLOAT_EQ(lo.x, 1000 + kGap);
  EXPECT_FLOAT_EQ(lo.y + kSize.y, 500 - kGap);
  // A piece that reaches below the pointer pushes the box down by as much.
  const glm::vec2 lower = PlaceRecipePreview({1000, 500}, CanvasBox{{850, 380}, {1150, 640}}, kSize, kRoom, kGap);
  // The top is now at 380 - 28 = 352, which is 120 lower than before, just as far as the piece
  // reaches below the pointer.
  EXPECT_FLOAT_EQ(lower.y + kSize.y, 380 - kGap);
}

}  // namespace
}  // namespace cb::testing

/*
 * Table-driven checks of two text layout functions: WrapText, which splits text into lines, and
 * SingleLineSize, which picks a font size for text kept on one line. A row in a table becomes a
 * test of its own, so a new rule needs just a new row. The wrap rows go through a helper with a
 * fixed character width, which keeps their expected lines independent of any font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/text_wrap.h"

namespace cb::test {
namespace {

// Every character one unit wide: widths count characters.
std::vector<std::string> Wrap(const std::string& text, float width) {
  std::vector<std::string> lines;
  // Copied into strings so that the result compares directly with the expected lines.
  for (std::string_view line : WrapText(text, width, [](char32_t) { return 1.f; })) lines.emplace_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

struct WrapCase {
  const char* what;
  std::string text;
  // Counted in characters, as Wrap measures them; 0 turns off breaking by width.
  float width;
  Lines expected;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksWhereTheLanguageAllows) { EXPECT_EQ(Wrap(GetParam().text, GetParam().width), GetParam().expected); }

// The shop caption shows two rules at once: its first six characters, spaces included, fill line
// one. Seven remain, and a 6 + 1 split would strand the last, so 5 + 2 is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"chinese breaks between characters", "一二三四五六", 4, {"一二三四", "五六"}},
        WrapCase{"a full stop takes the last character along", "一二三四。", 4, {"一二三", "四。"}},
        WrapCase{"a comma never starts a line", "一二三四，五六", 4, {"一二三", "四，五六"}},
        WrapCase{"a full stop that fits stays", "一二三。", 4, {"一二三。"}},
        WrapCase{"an opening bracket never ends a line", "一二三（四五）", 4, {"一二三", "（四五）"}},
        WrapCase{"english breaks at spaces", "one two three", 8, {"one two", "three"}},
        WrapCase{"a word longer than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        WrapCase{"line feeds and carriage returns", "等级 1\r\n（完成）", 10, {"等级 1", "（完成）"}},
        WrapCase{"no width: line feeds only", "一二三四五六\n七", 0, {"一二三四五六", "七"}},
        WrapCase{"an empty paragraph stays a line", "a\n\nb", 5, {"a", "", "b"}},
        WrapCase{"mixed: a number stays with its word", "花 1 枚金币", 4, {"花 1", "枚金币"}},
        WrapCase{"a last character never stands alone", "一二三四五", 4, {"一二三", "四五"}},
        WrapCase{"the shop caption on a phone", "使用 1 枚硬币购买新物品", 6, {"使用 1 枚", "硬币购买新", "物品"}},
        WrapCase{"a lone letter takes its neighbour word", "one two x", 7, {"one", "two x"}},
        WrapCase{"a line of two keeps both", "一二三", 2, {"一二", "三"}}),
    [](const auto& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores here, and names must stay unique
      // after the replacement. The cast matters because isalnum is undefined for negative char
      // values.
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

struct FitCase {
  const char* what;
  // Rows fill these by position, so a swapped pair still compiles.
  float size, naturalWidth, width, smallest, expected;
};

class SingleLineSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(SingleLineSizeTest, ShrinksToTheWidthButNotBelowTheSmallest) {
  const FitCase& c = GetParam();
  EXPECT_FLOAT_EQ(SingleLineSize(c.size, c.naturalWidth, c.width, c.smallest), c.expected) << c.what;
}

// Shrinking is proportional: 38 * 100 / 200 = 19. At a natural width of 1000 that gives 3.8, so
// the smallest size, 11, applies.
INSTANTIATE_TEST_SUITE_P(Cases, SingleLineSizeTest,
                         ::testing::Values(FitCase{"fits: unchanged", 38.f, 90.f, 100.f, 11.f, 38.f},
                                           FitCase{"twice too wide: half the size", 38.f, 200.f, 100.f, 11.f, 19.f},
                                           FitCase{"far too wide: the smallest size", 38.f, 1000.f, 100.f, 11.f, 11.f},
                                           FitCase{"already below the smallest: never grown", 9.f, 300.f, 100.f, 11.f, 9.f},
                                           FitCase{"no width: unchanged", 38.f, 200.f, 0.f, 11.f, 38.f}),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace cb::test

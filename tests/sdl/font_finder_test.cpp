/*
 * Checks the decoding of UTF-8 text into code points, then feeds decoded text to the font search,
 * which must find one face for both scripts.
 */
#include <gtest/gtest.h>

#include "platform/sdl/font_finder.h"

namespace cb {
namespace {

TEST(DecodeUtf8, CodePointsOfMixedTextAndBadBytesSkipped) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  } cases[] = {
      {"Ab", {U'A', U'b'}},
      {"村民 1", {0x6751, 0x6C11, U' ', U'1'}},
      {"\xF0\x9F\x8D\x93", {0x1F353}},
      {"a\xFFz", {U'a', U'z'}},
      {"\xE6\x9D", {}},  // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

TEST(FindFontFor, ChineseAndLatinFromOneFace) {
  // The result depends on the fonts installed on the machine running it, hence the package hint
  // below.
  FontChoice choice = FindFontFor(DecodeUtf8("村民浆果房子 Coins 123"));
  ASSERT_TRUE(choice.found()) << "install fonts-wqy-microhei";
  EXPECT_TRUE(choice.missing.empty());
  EXPECT_GE(choice.faceIndex, 0);
}

}  // namespace
}  // namespace cb

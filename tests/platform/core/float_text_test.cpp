#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "platform/core/float_text.h"

namespace cb {
namespace {

std::string ToChars(float value) {
  char buffer[48];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(ShortestText, WritesTheFewestDigitsThatReadBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.f, "0"}, {1.f, "1"}, {5.f, "5"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {0.0011f, "0.0011"},
               {-80.f, "-80"}, {1.25f, "1.25"}, {0.33333334f, "0.33333334"}, {123.456f, "123.456"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestText(c.value), c.text) << c.value;
    EXPECT_EQ(ShortestTextByDigits(c.value), c.text) << c.value;
  }
}

// The game's values are volumes, speeds and slider positions: the digit search must write them
// exactly as std::to_chars does, so the desktop and the browser store the same texts.
TEST(ShortestText, TheDigitSearchAgreesWithToCharsOverTheGamesRange) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> scale(-3.f, 4.f);
  std::uniform_real_distribution<float> mantissa(1.f, 10.f);
  for (int i = 0; i < 20000; ++i) {
    const float value = mantissa(random) * std::pow(10.f, std::floor(scale(random)));
    ASSERT_EQ(ShortestTextByDigits(value), ToChars(value)) << value;
  }
}

}  // namespace
}  // namespace cb

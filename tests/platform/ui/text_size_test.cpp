// No text is drawn below the smallest size: a caption that a small window would draw at 8 pixels
// comes out at 11 window pixels (twice that on a screen of double density); text already larger
// keeps its own size.
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

struct SizeCase {
  const char* name;
  float fontSize;       // canvas units
  float pixelsPerUnit;  // drawable pixels per canvas unit
  float dpiScale;
  float drawn;
};

class TextSizeTest : public ::testing::TestWithParam<SizeCase> {
 protected:
  void TearDown() override { Screen::dpiScale = 1.f; }
};

TEST_P(TextSizeTest, IsItsOwnSizeOrTheSmallestWhicheverIsLarger) {
  const SizeCase& c = GetParam();
  Screen::dpiScale = c.dpiScale;
  Text text("金币");
  text.fontSize = c.fontSize;
  EXPECT_FLOAT_EQ(text.DrawnPixelSize(c.pixelsPerUnit), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TextSizeTest,
    ::testing::Values(SizeCase{"DesktopCaption", 22.f, 0.667f, 1.f, 22.f * 0.667f},
                      SizeCase{"PhoneCaption", 22.f, 0.4f, 1.f, Text::kSmallestWindowPixels},
                      SizeCase{"PhoneNumber", 38.f, 0.4f, 1.f, 38.f * 0.4f},
                      SizeCase{"PhoneCaptionOnADenseScreen", 22.f, 0.8f, 2.f, 2.f * Text::kSmallestWindowPixels},
                      SizeCase{"TitleOnADenseScreen", 64.f, 0.8f, 2.f, 64.f * 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cb

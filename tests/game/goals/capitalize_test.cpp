#include <gtest/gtest.h>

#include "game/goals/capitalize.h"

namespace cb {
namespace {

TEST(CapitalizeFirstLetter, RaisesALatinFirstLetterAndLeavesChineseWhole) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"q", "Q"},
      {"berry bush", "Berry bush"},
      {"Raw Meat", "Raw Meat"},
      {"木头", "木头"},  // every byte of a multi-byte character stays as it was
      {"蓝", "蓝"},
      {"5 wood", "5 wood"},
  };
  for (const Case& c : cases) EXPECT_EQ(CapitalizeFirstLetter(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace cb

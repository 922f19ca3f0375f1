/*
 * Loads the content the game ships with and checks it as a player would meet it: the content
 * checker reports nothing, the starting board allows the opening moves, and an environment
 * variable can redirect the content directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/content_checker.h"
#include "content/content_loader.h"

namespace cb {
namespace {

// Puts each problem on its own line, so a failed comparison with the empty string prints the whole
// list.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(ShippedContent, LoadsAndPassesEveryCheck) {
  const GameContent content = LoadGameContent();
  EXPECT_EQ(Joined(CheckContent(content)), "");
  EXPECT_GE(content.elements.size(), 34u);
}

// The opening must let a new player gather, feed three villagers and build a house.
TEST(ShippedContent, StartingBoardSupportsTheOpening) {
  const GameContent content = LoadGameContent();
  int villagers = 0, trees = 0, rocks = 0, bushes = 0;
  for (const BoardPlacement& p : content.startingBoard) {
    // Each comparison adds 0 or 1. The numbers are positions in content.elements, so reordering
    // that list breaks these counts.
    villagers += p.elementIndex == 0;
    trees += p.elementIndex == 1;
    rocks += p.elementIndex == 2;
    bushes += p.elementIndex == 5;
    EXPECT_LE(std::abs(p.x), 6.0f);
    EXPECT_LE(std::abs(p.z), 6.0f);
  }
  EXPECT_EQ(villagers, 3);
  // A house takes 3 wood and 2 stone; each tree and rock yields several.
  EXPECT_GE(trees * content.elements[1].maxUses, 5);
  EXPECT_GE(rocks * content.elements[2].maxUses, 5);
  EXPECT_GE(bushes, 1);
}

TEST(ShippedContent, EnvironmentOverridesTheContentDirectory) {
  const std::filesystem::path builtIn = DefaultContentDir();
  ASSERT_EQ(setenv("CB_CONTENT_DIR", "/somewhere/else", 1), 0);
  EXPECT_EQ(DefaultContentDir(), std::filesystem::path("/somewhere/else"));
  // An empty value counts as unset, giving the same directory as before the variable was touched.
  ASSERT_EQ(setenv("CB_CONTENT_DIR", "", 1), 0);
  EXPECT_EQ(DefaultContentDir(), builtIn);
  unsetenv("CB_CONTENT_DIR");
  EXPECT_TRUE(std::filesystem::exists(DataDir(builtIn) / "elements.json"));
}

}  // namespace
}  // namespace cb

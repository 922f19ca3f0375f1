// The save text the game wrote is read without a JSON tree; every text must read exactly as the
// tree reads it (the same records, the same error or none, the same count of skipped entries),
// whether the quick reader takes it or hands it to the tree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/persistence/save_game_data.h"
#include "game/persistence/save_text_fast_reader.h"

namespace cb {
namespace {

SaveGameData Sample(int objects) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spot(-20.f, 20.f), turn(-1.f, 1.f);
  SaveGameData data;
  for (int i = 0; i < objects; ++i) {
    const glm::quat q = glm::normalize(glm::quat(turn(random), 0.f, turn(random), 0.f));
    data.objects.push_back({i % 34, {spot(random), spot(random) * 0.1f, spot(random)}, q});
  }
  data.tasks = {{"Get 5 wood", 3}, {"Build A House", 0}, {"\"quoted\" 名字", -2}};
  data.blueprints = {{4, {1.5f, 0.4f, -2.f}, glm::quat(1, 0, 0, 0)}};
  return data;
}

void ExpectReadsAsTheTree(const std::string& text) {
  const SaveGameParse quick = ParseSaveGameData(text);
  const SaveGameParse tree = ParseSaveGameTree(text);
  ASSERT_EQ(quick.data.has_value(), tree.data.has_value()) << text;
  EXPECT_EQ(quick.error.empty(), tree.error.empty()) << text;
  EXPECT_EQ(quick.skippedEntries, tree.skippedEntries) << text;
  if (quick.data) EXPECT_EQ(SaveGameDataToJson(*quick.data), SaveGameDataToJson(*tree.data)) << text;
}

TEST(SaveTextFastReader, ReadsWhatTheWriterWroteAsTheTreeDoes) {
  for (int objects : {0, 1, 500}) {
    const std::string text = SaveGameDataToJson(Sample(objects));
    EXPECT_TRUE(ReadWrittenSaveText(text).has_value()) << "the writer's own layout is read quickly";
    ExpectReadsAsTheTree(text);
  }
}

TEST(SaveTextFastReader, EveryOtherTextReadsAsTheTreeReadsIt) {
  const std::string entry = R"({"elementIndex":3,"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})";
  const std::vector<std::string> texts = {
      // Laid out otherwise but readable: members in another order, spaces, one member only.
      R"({"blueprints":[],"tasks":[],"objects":[)" + entry + "]}",
      "{ \"objects\" : [ " + entry + " ] }",
      R"({"tasks":[{"currentAmount":2,"taskName":"Get 5 wood"}]})",
      R"({"objects":[{"rotation":{"w":1,"z":0,"y":0,"x":0},"position":{"z":3,"y":2,"x":1},"elementIndex":3}]})",
      // An index beyond 32 bits reads as outside the catalogue; a rotation not of length one is mended.
      R"({"objects":[{"elementIndex":4294967296,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":2}}]})",
      R"({"objects":[{"elementIndex":-4294967296,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":0}}]})",
      // Entries the tree skips.
      R"({"objects":[{"elementIndex":1.5,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1}},)" + entry + "]}",
      R"({"objects":[{"elementIndex":1,"position":{"x":1e39,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      R"({"objects":[{"elementIndex":1,"position":{"x":1,"y":2},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      R"({"objects":[{"elementIndex":1,"position":[1,2,3],"rotation":{"x":0,"y":0,"z":0,"w":1}}, 7, null]})",
      R"({"tasks":[{"taskName":5,"currentAmount":1},{"taskName":"a","currentAmount":-2147483648}]})",
      R"({"blueprints":[{"recipeIndex":4294967296,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      // Fields the writer never writes, or writes once.
      R"({"objects":[{"elementIndex":1,"extra":true,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      R"({"objects":[{"elementIndex":1,"elementIndex":2,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      R"({"objects":[{"elementIndex":1,"position":{"x":1,"y":2,"z":3,"w":9},"rotation":{"x":0,"y":0,"z":0,"w":1}}]})",
      R"({"objects":[],"objects":[)" + entry + "]}",
      R"({"objects":[],"coins":5})",
      // Members the tree counts as empty or refuses, and texts that are not a save.
      R"({"objects":null,"tasks":[]})",
      R"({"objects":{},"tasks":[]})",
      R"({})",
      R"([])",
      R"({"objects":[)" + entry + "]} trailing",
      R"({"objects":[)" + entry,
      "",
  };
  for (const std::string& text : texts) ExpectReadsAsTheTree(text);
}

}  // namespace
}  // namespace cb

// A damaged save never stops the game: the load reports it, keeps what it can, and later saves work.
#include "game/persistence/save_game_data.h"
#include "platform/core/log.h"
#include "save_fixture.h"

namespace cb::testing {
namespace {

// The scene starts with a single kind 6, a kind the texts here do not use for their objects, so
// the kinds on the board tell whether it was kept, cleared or replaced.
class SaveLoadFailureTest : public SaveFixture {
 protected:
  SaveLoadFailureTest() { startingBoard = {{6, {0.f, 0.5f, 0.f}}}; }

  // Puts the text straight under the save key, bypassing the writer, and loads it. EnterGame must
  // come first, since Manager() needs a live instance. The frame afterwards lets the board change
  // settle before it is examined.
  void LoadText(const std::string& text) {
    PlayerPrefs::SetString(SaveManager::kSaveKey, text);
    Manager().LoadGame();
    Frame();
  }
};

// Cuts a text made by the real writer in half, so the sample follows the save format when that
// changes. The outer object never closes, which leaves it unreadable as JSON.
std::string TruncatedRealSave() {
  SaveGameData data;
  data.objects = {{3, {1.f, 0.5f, 1.f}, {1, 0, 0, 0}}, {4, {2.f, 0.5f, 1.f}, {1, 0, 0, 0}}};
  data.tasks = {{"Get 5 wood", 2}};
  const std::string full = SaveGameDataToJson(data);
  return full.substr(0, full.size() / 2);
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class UnreadableSaveTest : public SaveLoadFailureTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableSaveTest, IsReportedKeptAsideAndTheSceneStartsFresh) {
  EnterGame();
  Settle();
  // Set after Settle, because a save writes the counter too and would replace the 5. The live
  // counter is still 0, so finding 5 later proves that the load reads it even when the board text
  // is refused.
  PlayerPrefs::SetInt(SaveManager::kBlueprintIndexKey, 5);
  LogCapture log;
  LoadText(GetParam());

  EXPECT_TRUE(log.ContainsText("Save data is unreadable"));
  EXPECT_EQ(log.Lines().end(), std::find_if(log.Lines().begin(), log.Lines().end(),
                                            [](const LogLine& l) { return l.text == "Game loaded."; }));
  EXPECT_EQ(Kinds(), std::vector<int>{6}) << "the board the scene built stays";
  EXPECT_EQ(nextRecipeIndex, 5);
  EXPECT_FALSE(Manager().isLoading);
  EXPECT_TRUE(Manager().HoldingDamagedSave());
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), GetParam());

  // Once the player chooses to play on, later saves are not lost: the next one stores the live board.
  Manager().StartFreshKeepingDamagedCopy();
  Frame();
  // Reads what the last flush committed, so the fresh save must have been flushed and not merely
  // set.
  SaveGameParse parsed = ParseSaveGameData(store->flushedSave);
  ASSERT_TRUE(parsed.data) << parsed.error;
  ASSERT_EQ(parsed.data->objects.size(), 1u);
  EXPECT_EQ(parsed.data->objects[0].elementIndex, 6);
}

// Some texts are not JSON at all, among them the one with NaN and the one with a byte that is not
// valid UTF-8. Others are JSON but not an object, or hold a wrong type where an array belongs. An
// object with none of the known arrays, as with the misspelled names, is refused as well;
// otherwise it would load as an empty game and clear the board.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableSaveTest,
                         ::testing::Values(std::string(), std::string("{"), std::string("not json at all"),
                                           TruncatedRealSave(), std::string("[1,2,3]"), std::string("42"),
                                           std::string(R"({"objects":"board"})"),
                                           std::string(R"({"objects":[],"tasks":{"a":1}})"), std::string("{}"),
                                           std::string(R"({"objectz":[],"taskz":[],"blueprintz":[]})"),
                                           std::string(R"({"objects":[{"elementIndex":NaN}]})"),
                                           std::string("{\"tasks\":[{\"taskName\":\"\xff\",\"currentAmount\":1}]}")));

// The index is kept as text because some of the cases do not fit an int.
struct BadIndex {
  const char* name;
  const char* elementIndex;  // as written in the text
};

class OutOfRangeIndexTest : public SaveLoadFailureTest, public ::testing::WithParamInterface<BadIndex> {};

TEST_P(OutOfRangeIndexTest, EntryIsSkippedWithAWarningAndTheRestLoads) {
  EnterGame();
  const std::string pose = R"("position":{"x":1,"y":0.5,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1})";
  LogCapture log;
  // The bad entry comes first and a good kind 3 follows, so the result also shows that reading
  // continues past the bad one.
  LoadText(std::string(R"({"objects":[{"elementIndex":)") + GetParam().elementIndex + "," + pose +
           R"(},{"elementIndex":3,)" + pose + "}]}");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid element index in save data or missing RecipeBook reference."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
  EXPECT_EQ(Kinds(), std::vector<int>{3});
}

// 26 is the first index past kinds 0 to 25. 4294967299 is 2^32 + 3: cut to 32 bits it would become
// 3, a valid kind, and the board would hold two of them. The last value is 2^64 - 1, which would
// wrap to -1 as a signed number.
INSTANTIATE_TEST_SUITE_P(Indexes, OutOfRangeIndexTest,
                         ::testing::Values(BadIndex{"PastTheCatalogue", "26"}, BadIndex{"Negative", "-1"},
                                           BadIndex{"Beyond32Bits", "4294967299"},
                                           BadIndex{"BeyondSigned64", "18446744073709551615"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoadFailureTest, WithoutARecipeBookEveryObjectIsSkippedWithAWarning) {
  // The scene builder reads the options, so this must be set before EnterGame.
  options.recipeBook = false;
  EnterGame();
  SaveGameData data;
  data.objects = {{3, {1.f, 0.5f, 1.f}, {1, 0, 0, 0}}, {4, {2.f, 0.5f, 1.f}, {1, 0, 0, 0}}};
  LogCapture log;
  LoadText(SaveGameDataToJson(data));
  int warnings = 0;
  for (const LogLine& l : log.Lines())
    warnings += l.text == "Invalid element index in save data or missing RecipeBook reference.";
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(Kinds().empty()) << "the board was cleared before the entries were read";
}

TEST_F(SaveLoadFailureTest, AMalformedEntryIsSkippedAndTheOthersLoad) {
  EnterGame();
  tasks = {{"Get 5 wood", "", 5, 0, 0}};
  LogCapture log;
  // The three skipped entries span both arrays: an index given as a word, a position without z,
  // and a task amount of 2.5, which is not a whole number. The second entry for the same task is
  // sound and supplies the 2.
  LoadText(R"({"objects":[{"elementIndex":"three","position":{"x":1,"y":0.5,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1}},)"
           R"({"elementIndex":4,"position":{"x":2,"y":0.5,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1}},)"
           R"({"elementIndex":3,"position":{"x":3,"y":0.5},"rotation":{"x":0,"y":0,"z":0,"w":1}}],)"
           R"("tasks":[{"taskName":"Get 5 wood","currentAmount":2.5},{"taskName":"Get 5 wood","currentAmount":2}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save data: skipped 3 malformed entries."));
  EXPECT_EQ(Kinds(), std::vector<int>{4});
  EXPECT_EQ(tasks[0].currentAmount, 2);
}

// A finite number no float holds, or one of the wrong type, spoils only the entry it is in.
TEST_F(SaveLoadFailureTest, ANumberOutOfRangeSkipsOnlyItsEntry) {
  EnterGame();
  tasks = {{"Get 5 wood", "", 5, 0, 0}, {"Build A House", "", 1, 0, 0}};
  const std::string rotation = R"("rotation":{"x":0,"y":0,"z":0,"w":1})";
  LogCapture log;
  // 1e39 and -1e300 are valid doubles but exceed a float's limit of about 3.4e38, and true is no
  // number. That drops kinds 3, 5 and 7 and the first task, four entries in all, while kind 4 and
  // the second task load.
  LoadText(R"({"objects":[{"elementIndex":3,"position":{"x":1e39,"y":0.5,"z":1},)" + rotation + R"(},)"
           R"({"elementIndex":4,"position":{"x":2,"y":0.5,"z":1},)" + rotation + R"(},)"
           R"({"elementIndex":5,"position":{"x":2,"y":0.5,"z":-1e300},)" + rotation + R"(},)"
           R"({"elementIndex":7,"position":{"x":2,"y":true,"z":1},)" + rotation + R"(}],)"
           R"("tasks":[{"taskName":"Get 5 wood","currentAmount":1e39},{"taskName":"Build A House","currentAmount":1}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save data: skipped 4 malformed entries."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
  EXPECT_EQ(Kinds(), std::vector<int>{4});
  EXPECT_EQ(tasks[0].currentAmount, 0);
  EXPECT_EQ(tasks[1].currentAmount, 1);
}

TEST_F(SaveLoadFailureTest, MissingArraysCountAsEmpty) {
  EnterGame();
  tasks = {{"Get 5 wood", "", 5, 1, 0}};
  LogCapture log;
  // One known array is enough to make the text a save. The absent objects array then means an
  // empty board, so the starting element goes, unlike with an empty object, which is refused and
  // leaves the board alone.
  LoadText(R"({"tasks":[{"taskName":"Get 5 wood","currentAmount":4}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
  EXPECT_TRUE(Kinds().empty());
  EXPECT_EQ(tasks[0].currentAmount, 4);
}

TEST_F(SaveLoadFailureTest, ADamagedRotationComesBackAsARotation) {
  EnterGame();
  // The first rotation has length 0, so dividing by its length would give NaN; the second has
  // length 2 and needs scaling. Both objects must stay on the board with a rotation of length 1.
  LoadText(R"({"objects":[{"elementIndex":3,"position":{"x":1,"y":0.5,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":0}},)"
           R"({"elementIndex":4,"position":{"x":2,"y":0.5,"z":1},"rotation":{"x":0,"y":2,"z":0,"w":0}}]})");
  ASSERT_EQ(Board().size(), 2u);
  for (Element* e : Board()) EXPECT_NEAR(glm::length(e->transform().Rotation()), 1.f, 1e-6f);
}

}  // namespace
}  // namespace cb::testing

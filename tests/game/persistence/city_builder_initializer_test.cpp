/*
 * Checks which board stands after entering the city scene: the one the scene builds or the one in
 * the save. Each case sets the load flag, the save manager and the stored save, enters the game,
 * and compares one log line and the element kinds on the board.
 */
#include "game/persistence/save_game_data.h"
#include "platform/core/log.h"
#include "save_fixture.h"

namespace cb::testing {
namespace {

constexpr int kStarting = 6;  // what the scene builds
constexpr int kSaved = 11;    // what the save holds

// An empty loadGameFlag leaves the key unset, which is a different input from a stored 0. The log
// line and boardKind are the expected results.
struct StartCase {
  const char* name;
  std::optional<int> loadGameFlag;
  bool saveManager;
  bool saveExists;
  LogLevel level;
  const char* log;
  int boardKind;
};

class CityBuilderStartTest : public SaveFixture, public ::testing::WithParamInterface<StartCase> {
 protected:
  CityBuilderStartTest() { startingBoard = {{kStarting, {0.f, 0.5f, 0.f}}}; }

  void StoreSavedBoard() {
    SaveGameData data;
    data.objects = {{kSaved, {3.f, 0.5f, 3.f}, {1, 0, 0, 0}}};
    PlayerPrefs::SetString(SaveManager::kSaveKey, SaveGameDataToJson(data));
  }
};

TEST_P(CityBuilderStartTest, RestoresTheSavedBoardOnlyWhenAskedAndAble) {
  const StartCase& c = GetParam();
  // The options, flag and save must all be in place before EnterGame, which acts on them.
  options.saveManager = c.saveManager;
  if (c.loadGameFlag) PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, *c.loadGameFlag);
  if (c.saveExists) StoreSavedBoard();
  LogCapture log;
  EnterGame();
  EXPECT_TRUE(log.Contains(c.level, c.log)) << c.name;
  EXPECT_EQ(Kinds(), std::vector<int>{c.boardKind});
}

// Only a flag of exactly 1 loads: 0 and 2 both leave kind 6. Load and LoadRestores share their
// inputs and look for two different lines of the same run. The names become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Flags, CityBuilderStartTest,
    ::testing::Values(
        StartCase{"NoFlag", std::nullopt, true, true, LogLevel::Info, "No LoadGame flag; starting a fresh scene.", kStarting},
        StartCase{"FlagZero", 0, true, true, LogLevel::Info, "No LoadGame flag; starting a fresh scene.", kStarting},
        StartCase{"FlagTwo", 2, true, true, LogLevel::Info, "No LoadGame flag; starting a fresh scene.", kStarting},
        StartCase{"NoSaveManager", 1, false, true, LogLevel::Warning, "SaveManager.instance is null in this scene!", kStarting},
        StartCase{"Load", 1, true, true, LogLevel::Info, "Detected LoadGame flag; calling SaveManager.LoadGame() now.", kSaved},
        StartCase{"LoadRestores", 1, true, true, LogLevel::Info, "Game loaded.", kSaved},
        StartCase{"LoadWithoutSave", 1, true, false, LogLevel::Info, "No save data found!", kStarting}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityBuilderStartTest, EveryLaterEntryRestoresTheLatestSaveAgain) {
  PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, 1);
  StoreSavedBoard();
  EnterGame();
  Spawn(3, {-2.f, 0.5f, 1.f});  // its start-up saves the board with it
  Settle();

  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Frame();
  EnterGame();
  EXPECT_EQ(PlayerPrefs::GetInt(CityBuilderInitializer::kLoadGameKey), 1) << "the flag is never cleared here";
  // The first entry swaps 6 for the saved 11, and the spawned 3 is saved beside it. The second
  // entry brings back both, so 6 is absent again.
  EXPECT_EQ(Kinds(), (std::vector<int>{3, kSaved}));
}

}  // namespace
}  // namespace cb::testing

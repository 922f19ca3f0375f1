// A save that cannot be read is never lost: it is kept aside before anything else happens, no save
// replaces it while the player decides, and the player can go back to the newest good backup or
// start fresh keeping the damaged copy. Backups roll with the days.
#include "game/persistence/save_backups.h"
#include "game/persistence/save_game_data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "save_fixture.h"

namespace cb::testing {
namespace {

class DamagedSaveTest : public SaveFixture {
 protected:
  DamagedSaveTest() { startingBoard = {{6, {0.f, 0.5f, 0.f}}}; }

  // A game in which a wood and a stone were saved; the save is then damaged at rest.
  std::string PlayAndSave() {
    EnterGame();
    Settle();
    Spawn(3, {1.f, 0.5f, 1.f});
    Spawn(4, {2.f, 0.5f, 1.f});
    nextRecipeIndex = 4;
    Frame();
    Manager().SaveGame();
    return PlayerPrefs::GetString(SaveManager::kSaveKey);
  }
  void EnterGameWithStoredSave(const std::string& text) {
    PlayerPrefs::SetString(SaveManager::kSaveKey, text);
    PlayerPrefs::SetInt("LoadGame", 1);
    EnterGame();
  }
  void Leave() {
    ASSERT_TRUE(app.LoadSceneNow("Menu"));
    Frame();
  }
};

std::string Damaged(const std::string& good) { return good.substr(0, good.size() - 1); }

TEST_F(DamagedSaveTest, TheDamagedTextIsKeptAsideAndNoSaveReplacesItWhileThePlayerDecides) {
  const std::string damaged = Damaged(PlayAndSave());
  Leave();
  LogCapture log;
  EnterGameWithStoredSave(damaged);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Save data is unreadable"));
  EXPECT_TRUE(Manager().HoldingDamagedSave());
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), damaged);
  EXPECT_EQ(store->flushedSave, damaged) << "the copy reached the disk at once";
  EXPECT_EQ(Kinds(), std::vector<int>{6}) << "the board the scene built stays";

  requester->requestsPerFrame = 3;
  Spawn(11, {3.f, 0.5f, 3.f});  // a start-up asks for a save too
  Frames(5);
  Manager().SaveGame();
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kSaveKey), damaged);
  EXPECT_FALSE(Manager().isLoading);
}

TEST_F(DamagedSaveTest, GoingBackRestoresTheLastGoodSave) {
  const std::string good = PlayAndSave();
  Leave();
  nextRecipeIndex = 0;
  EnterGameWithStoredSave(Damaged(good));
  ASSERT_TRUE(Manager().HasGoodBackup());
  ASSERT_TRUE(Manager().RestoreLastGoodSave());
  Frame();
  EXPECT_EQ(Kinds(), (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(nextRecipeIndex, 4);
  EXPECT_FALSE(Manager().HoldingDamagedSave());
  EXPECT_EQ(store->flushedSave, good);
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), Damaged(good));

  Spawn(11, {3.f, 0.5f, 3.f});
  Settle();
  SaveGameParse saved = ParseSaveGameData(store->flushedSave);
  ASSERT_TRUE(saved.data) << "saves work again";
  EXPECT_EQ(saved.data->objects.size(), 4u);
}

TEST_F(DamagedSaveTest, StartingFreshSavesTheNewBoardAndKeepsTheDamagedCopyAndTheBackup) {
  const std::string good = PlayAndSave();
  Leave();
  EnterGameWithStoredSave(Damaged(good));
  Manager().StartFreshKeepingDamagedCopy();
  Frames(2);
  SaveGameParse saved = ParseSaveGameData(store->flushedSave);
  ASSERT_TRUE(saved.data);
  ASSERT_EQ(saved.data->objects.size(), 1u);
  EXPECT_EQ(saved.data->objects[0].elementIndex, 6);
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), Damaged(good));
  std::optional<SaveBackup> older = SaveBackups::Read(2);
  ASSERT_TRUE(older) << "the fresh board's copy went beside the last good save";
  EXPECT_EQ(older->text, good);
}

TEST_F(DamagedSaveTest, WithoutAGoodBackupThereIsNothingToGoBackTo) {
  EnterGameWithStoredSave("{\"objects\":[");
  EXPECT_TRUE(Manager().HoldingDamagedSave());
  EXPECT_FALSE(Manager().HasGoodBackup());
  LogCapture log;
  EXPECT_FALSE(Manager().RestoreLastGoodSave());
  EXPECT_TRUE(Manager().HoldingDamagedSave());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no earlier save"));
}

TEST_F(DamagedSaveTest, ADamagedBackupIsPassedOverForAnOlderGoodOne) {
  const std::string good = PlayAndSave();
  Leave();
  PlayerPrefs::SetString(SaveBackups::TextKey(2), good);
  PlayerPrefs::SetString(SaveBackups::TextKey(1), Damaged(good));
  EnterGameWithStoredSave(Damaged(good));
  ASSERT_TRUE(Manager().RestoreLastGoodSave());
  Frame();
  EXPECT_EQ(Kinds(), (std::vector<int>{3, 4, 6}));
}

TEST_F(DamagedSaveTest, LeavingTheSceneEndsTheHold) {
  EnterGameWithStoredSave("not a save");
  ASSERT_TRUE(Manager().HoldingDamagedSave());
  Leave();
  EXPECT_FALSE(Manager().HoldingDamagedSave());
  PlayerPrefs::SetInt("LoadGame", 0);
  EnterGame();
  Settle();
  EXPECT_TRUE(ParseSaveGameData(store->flushedSave).data) << "a new game saves as usual";
}

TEST_F(DamagedSaveTest, TheMenuCanPutThePreviousSaveBack) {
  const std::string good = PlayAndSave();
  Leave();
  PlayerPrefs::SetString(SaveManager::kSaveKey, Damaged(good));
  EXPECT_TRUE(Manager().StoredSaveUnreadable());
  ASSERT_TRUE(Manager().PutBackPreviousSave());
  EXPECT_FALSE(Manager().StoredSaveUnreadable());
  EXPECT_EQ(store->flushedSave, good);
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), Damaged(good));
  EXPECT_FALSE(Manager().PutBackPreviousSave()) << "a save that reads is left alone";
}

// The backups as the days go by: slot 1 follows every save, slot 2 keeps one at least a minute
// older, slot 3 the last save of an earlier day; the newest good copy is found by its serial.
TEST_F(DamagedSaveTest, BackupsFollowThePlayAndKeepEarlierSavesAndDays) {
  EnterGame();
  Settle();
  auto saveOnDay = [&](int day) {
    PlayerPrefs::SetInt("Day", day);
    Spawn(3, {0.f, 0.5f, 2.f});
    Frame();
    Manager().SaveGame();
    return PlayerPrefs::GetString(SaveManager::kSaveKey);
  };
  auto slotDays = [] {
    std::vector<int> days;
    for (int slot = 1; slot <= SaveBackups::kSlots; ++slot) days.push_back(SaveBackups::Read(slot) ? SaveBackups::Read(slot)->day : 0);
    return days;
  };
  auto waitAMinute = [&] {
    Time::timeScale = 0.f;  // only the unscaled clock moves
    for (int second = 0; second <= 60; ++second) app.Frame(1.f);
    Time::timeScale = 1.f;
  };
  // Settling saved once already: that copy is slot 1, and the first save of the run kept it in slot 2.
  std::string latest = saveOnDay(1);
  EXPECT_EQ(SaveBackups::Read(1)->text, latest);
  const std::string earlier = SaveBackups::Read(2)->text;
  latest = saveOnDay(1);
  EXPECT_EQ(SaveBackups::Read(1)->text, latest) << "slot 1 follows every save";
  EXPECT_EQ(SaveBackups::Read(2)->text, earlier) << "slot 2 waits a minute";
  waitAMinute();
  const std::string beforeTheMinute = latest;
  latest = saveOnDay(1);
  EXPECT_EQ(SaveBackups::Read(2)->text, beforeTheMinute);
  EXPECT_EQ(slotDays(), (std::vector<int>{1, 1, 0}));

  latest = saveOnDay(2);
  EXPECT_EQ(slotDays(), (std::vector<int>{2, 1, 1}));
  latest = saveOnDay(3);
  EXPECT_EQ(slotDays(), (std::vector<int>{3, 1, 2}));
  for (int slot = 1; slot <= SaveBackups::kSlots; ++slot)
    EXPECT_TRUE(ParseSaveGameData(SaveBackups::Read(slot)->text).data) << "slot " << slot;

  // With slot 1 damaged, the day-2 copy is newer than slot 2's.
  PlayerPrefs::SetString(SaveBackups::TextKey(1), "{");
  std::optional<SaveBackup> newest = SaveBackups::NewestReadable([](const std::string& t) { return ParseSaveGameData(t).data.has_value(); });
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->slot, 3);
  EXPECT_EQ(newest->day, 2);
}

}  // namespace
}  // namespace cb::testing

// Moves are kept: a drop asks for a save about a second later, many drops share it, it comes while
// the game is stopped too, and it is dropped when the scene it was for has been left.
#include "game/persistence/save_game_data.h"
#include "platform/core/time.h"
#include "save_fixture.h"

namespace cb::testing {
namespace {

class MoveSaveTest : public SaveFixture {
 protected:
  MoveSaveTest() { startingBoard = {{6, {0.f, 0.5f, 0.f}}}; }
  // Frames of 0.1 s, so a second is ten of them.
  void Tenths(int n) {
    for (int i = 0; i < n; ++i) app.Frame(0.1f);
  }
  float SavedX() {
    SaveGameParse parsed = ParseSaveGameData(store->flushedSave);
    return parsed.data && !parsed.data->objects.empty() ? parsed.data->objects[0].position.x : -1.f;
  }
};

TEST_F(MoveSaveTest, ManyMovesShareOneSaveASecondAfterTheFirst) {
  EnterGame();
  Settle();
  GameObject* berry = Board().front()->gameObject();
  const int before = store->saveWrites;
  for (int move = 1; move <= 5; ++move) {
    berry->transform().SetPosition({static_cast<float>(move), 0.5f, 0.f});
    Manager().SaveGameSoon();
    Tenths(1);
  }
  EXPECT_EQ(store->saveWrites, before) << "not before the second is up";
  Tenths(6);
  EXPECT_EQ(store->saveWrites, before + 1);
  EXPECT_NEAR(SavedX(), 5.f, 1e-4f) << "the save holds the last move";
  Tenths(20);
  EXPECT_EQ(store->saveWrites, before + 1);
}

TEST_F(MoveSaveTest, AStoppedGameStillKeepsItsMoves) {
  EnterGame();
  Settle();
  Time::timeScale = 0.f;
  const int before = store->saveWrites;
  Manager().SaveGameSoon();
  Tenths(11);
  EXPECT_EQ(store->saveWrites, before + 1);
}

TEST_F(MoveSaveTest, LeavingTheSceneDropsThePendingSave) {
  EnterGame();
  Settle();
  Manager().SaveGameSoon();
  const std::string saved = store->flushedSave;
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Tenths(15);
  EXPECT_EQ(store->flushedSave, saved) << "the menu's empty board never replaces the game";
  PlayerPrefs::SetInt("LoadGame", 1);
  EnterGame();
  Settle();
  Manager().SaveGameSoon();
  Tenths(11);
  EXPECT_EQ(ParseSaveGameData(store->flushedSave).data->objects.size(), 1u) << "and the next scene's moves save again";
}

}  // namespace
}  // namespace cb::testing

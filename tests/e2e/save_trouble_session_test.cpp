// The real program against a damaged save and a locked store: the player is told, nothing is lost,
// and the board comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/automation_session.h"
#include "e2e/state_queries.h"
#include "e2e/program_runner.h"
#include "platform/store/other_program.h"

namespace cb::test {
namespace {

using nlohmann::json;

// A game with a stone at (5, -7), saved as the program does it, then ended normally.
void PlayAStone(const std::string& prefs) {
  AutomationSession game(prefs);
  ASSERT_TRUE(game.Send({{"cmd", "frames"}, {"count", 2}})["ok"]);
  ASSERT_TRUE(game.Send({{"cmd", "spawn"}, {"element", 4}, {"x", 5.0}, {"z", -7.0}})["ok"]);
  game.Send({{"cmd", "frames"}, {"count", 3}});
}

TEST(SaveTroubleSession, ADamagedSaveIsToldAndTheLastGoodSaveComesBack) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  PlayAStone(prefs);
  {
    // One byte less in the middle of the stored save.
    OtherProgram damage(prefs);
    damage.Exec("UPDATE prefs SET text_value = substr(text_value, 1, 30) || substr(text_value, 32)"
                " WHERE key = 'SaveGameData'");
  }
  AutomationSession game(prefs, "Menu");
  game.Send({{"cmd", "frames"}, {"count", 2}});
  ASSERT_TRUE(game.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
  game.Send({{"cmd", "frames"}, {"count", 3}});
  json state = game.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["scene"], "CityBuilder");
  ASSERT_TRUE(InterfaceVisible(state, "Damaged Save Panel")) << "the player is told";
  EXPECT_TRUE(InterfaceVisible(state, "Restore Last Good Save Button"));
  EXPECT_FALSE(HasElementNear(state, 4, 5.f, -7.f));

  json click = game.Send({{"cmd", "click"}, {"name", "Restore Last Good Save Button"}});
  ASSERT_TRUE(click["ok"]) << click;
  game.Send({{"cmd", "frames"}, {"count", 3}});
  state = game.Send({{"cmd", "state"}})["state"];
  EXPECT_FALSE(InterfaceVisible(state, "Damaged Save Panel"));
  EXPECT_TRUE(HasElementNear(state, 4, 5.f, -7.f)) << state["elements"];
  EXPECT_EQ(state["timeScale"], 1.0);
  bool damagedKept = false;
  json prefsReply = game.Send({{"cmd", "prefs"}});
  for (const json& p : prefsReply["prefs"]) damagedKept |= p["key"] == "DamagedSaveGameData";
  EXPECT_TRUE(damagedKept) << prefsReply.dump().substr(0, 300);
}

// The menu's load action while another program holds the store: the flag cannot reach the file, yet
// the game loads the save it was asked for, tells the player, and writes everything once it can.
TEST(SaveTroubleSession, LoadGameWhileTheStoreIsLockedLoadsTheSave) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  PlayAStone(prefs);
  OtherProgram other(prefs);
  other.Exec("BEGIN IMMEDIATE");
  {
    AutomationSession game(prefs, "Menu");
    game.Send({{"cmd", "frames"}, {"count", 2}});
    // The menu's settings panel writes the volumes at its start: the trouble shows in the menu.
    json state = game.Send({{"cmd", "state"}})["state"];
    EXPECT_TRUE(InterfaceVisible(state, "Store Trouble Panel"));
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"name", "Store Trouble OK Button"}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
    game.Send({{"cmd", "frames"}, {"count", 3}});
    state = game.Send({{"cmd", "state"}})["state"];
    ASSERT_EQ(state["scene"], "CityBuilder");
    EXPECT_TRUE(HasElementNear(state, 4, 5.f, -7.f)) << "the asked-for save, not a fresh board";
    other.Exec("ROLLBACK");
    ASSERT_TRUE(game.Send({{"cmd", "spawn"}, {"element", 11}, {"x", -4.0}, {"z", 4.0}})["ok"]);
    game.Send({{"cmd", "frames"}, {"count", 3}});
    state = game.Send({{"cmd", "state"}})["state"];
    EXPECT_FALSE(InterfaceVisible(state, "Store Trouble Panel")) << "once, not a flood";
  }
  AutomationSession later(prefs, "Menu");
  later.Send({{"cmd", "frames"}, {"count", 2}});
  ASSERT_TRUE(later.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
  later.Send({{"cmd", "frames"}, {"count", 3}});
  json state = later.Send({{"cmd", "state"}})["state"];
  EXPECT_TRUE(HasElementNear(state, 4, 5.f, -7.f));
  EXPECT_TRUE(HasElementNear(state, 11, -4.f, 4.f)) << "the writes kept in memory reached the file";
}

// A piece the player moves is saved about a second later: a crash after that returns it where it
// was put, not where it stood before.
TEST(SaveTroubleSession, AMovedPieceIsWhereItWasPutAfterACrash) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  {
    AutomationSession game(prefs);
    game.Send({{"cmd", "frames"}, {"count", 2}});
    int stone = game.Send({{"cmd", "spawn"}, {"element", 4}, {"x", 5.0}, {"z", -7.0}})["id"];
    game.Send({{"cmd", "frames"}, {"count", 3}});
    ASSERT_TRUE(game.Send({{"cmd", "drag"}, {"id", stone}, {"x", -6.0}, {"z", 6.0}})["ok"]);
    game.Send({{"cmd", "advance"}, {"seconds", 1.5}});
    game.Kill();
  }
  AutomationSession later(prefs, "Menu");
  later.Send({{"cmd", "frames"}, {"count", 2}});
  ASSERT_TRUE(later.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
  later.Send({{"cmd", "frames"}, {"count", 3}});
  json state = later.Send({{"cmd", "state"}})["state"];
  EXPECT_TRUE(HasElementNear(state, 4, -6.f, 6.f)) << state["elements"];
  EXPECT_FALSE(HasElementNear(state, 4, 5.f, -7.f));
}

}  // namespace
}  // namespace cb::test

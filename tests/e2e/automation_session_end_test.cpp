// How an automation session ends and replays: the program leaves after a quit, whoever asked for it,
// while its input is still open; and numbers known from an earlier session work from the first line.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

TEST(AutomationSessionEnd, TheQuitCommandEndsTheProgramAfterItsReply) {
  AutomationSession game(TempDir() + "/prefs.sqlite3", "Menu");
  EXPECT_EQ(game.Send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(game.WaitForExit(20), 0);
}

TEST(AutomationSessionEnd, TheMenusQuitButtonEndsTheProgramToo) {
  AutomationSession game(TempDir() + "/prefs.sqlite3", "Menu");
  json click = game.Send({{"cmd", "click"}, {"name", "Quit Button"}});
  EXPECT_EQ(click["ok"], true) << click;
  EXPECT_EQ(game.WaitForExit(20), 0);
}

// A replay knows the numbers of an earlier session with the same seed and drags before any state.
TEST(AutomationSessionEnd, AReplayDragsByTheNumbersOfAnEarlierSession) {
  int id = 0;
  {
    AutomationSession first(TempDir() + "/prefs.sqlite3");
    first.Send({{"cmd", "frames"}, {"count", 2}});
    const json state = first.Send({{"cmd", "state"}});
    for (const json& e : state["state"]["elements"])
      if (e["name"] == "tree" && id == 0) id = e["id"];
  }
  ASSERT_GT(id, 0);
  AutomationSession replay(TempDir() + "/prefs.sqlite3");
  replay.Send({{"cmd", "frames"}, {"count", 2}});
  json drag = replay.Send({{"cmd", "drag"}, {"id", id}, {"x", 6.0}, {"z", -6.0}});
  ASSERT_EQ(drag["ok"], true) << drag;
  replay.Send({{"cmd", "frames"}, {"count", 5}});
  bool moved = false;
  const json state = replay.Send({{"cmd", "state"}});
  for (const json& e : state["state"]["elements"])
    if (e["id"] == id) moved = e["name"] == "tree" && std::abs(e["position"][0].get<float>() - 6.f) < 0.5f;
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace cb::test

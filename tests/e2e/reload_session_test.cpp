// The pause panel's reload brings back the village as it was stored, whether the run began with New
// Game or with Load Game: it never swaps the village for the starting board.
#include <gtest/gtest.h>

#include <ostream>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

constexpr int kHouse = 11;

int CountOf(const json& state, int kind) {
  int n = 0;
  for (const json& e : state["elements"])
    if (e["index"] == kind) ++n;
  return n;
}

struct ReloadCase {
  const char* name;
  bool beganWithLoadGame;
};
void PrintTo(const ReloadCase& c, std::ostream* out) { *out << c.name; }

class ReloadSession : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(ReloadSession, ThePausePanelsReloadKeepsTheVillage) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  if (GetParam().beganWithLoadGame) {
    // A village stored by an earlier run, entered from the menu.
    {
      AutomationSession earlier(prefs);
      earlier.Send({{"cmd", "frames"}, {"count", 2}});
    }
  }
  AutomationSession session(prefs, "Menu");
  session.Send({{"cmd", "frames"}, {"count", 2}});
  const char* entry = GetParam().beganWithLoadGame ? "Load Game Button" : "New Game Button";
  ASSERT_TRUE(session.Send({{"cmd", "click"}, {"name", entry}})["ok"]);
  if (GetParam().beganWithLoadGame) {
    session.Send({{"cmd", "frames"}, {"count", 2}});
  } else {
    // Only a stored game asks first; confirm when it does.
    session.Send({{"cmd", "click"}, {"name", "Confirm New Game Button"}});
    session.Send({{"cmd", "frames"}, {"count", 2}});
  }
  ASSERT_EQ(session.Send({{"cmd", "state"}})["state"]["scene"], "CityBuilder");

  // The village grows by a house, and the board is stored with it.
  ASSERT_TRUE(session.Send({{"cmd", "spawn"}, {"element", kHouse}, {"x", 3.f}, {"z", -3.f}})["ok"]);
  session.Send({{"cmd", "advance"}, {"seconds", 2}});
  const json before = session.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(CountOf(before, kHouse), 1);

  ASSERT_TRUE(session.Send({{"cmd", "click"}, {"name", "Pause Button"}})["ok"]);
  ASSERT_TRUE(session.Send({{"cmd", "click"}, {"name", "Reload Pause Button"}})["ok"]);
  session.Send({{"cmd", "frames"}, {"count", 5}});
  const json after = session.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(after["scene"], "CityBuilder");
  EXPECT_EQ(after["timeScale"], 1.0);
  EXPECT_EQ(CountOf(after, kHouse), 1) << "the reloaded village keeps its house";
  EXPECT_EQ(after["elements"].size(), before["elements"].size());
  EXPECT_EQ(after["settlement"]["day"], before["settlement"]["day"]);
}

INSTANTIATE_TEST_SUITE_P(HoweverTheRunBegan, ReloadSession,
                         ::testing::Values(ReloadCase{"BegunWithNewGame", false}, ReloadCase{"BegunWithLoadGame", true}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cb::test

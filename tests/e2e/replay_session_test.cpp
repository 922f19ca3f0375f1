// A run replays from its seed: the real headless program, given the same seed and the same script,
// ends in the same state; another seed gives another board. And a seed can be typed in the menu.
#include <gtest/gtest.h>

#include <string>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

// A villager picks berries, a berry is sold, the coin buys whatever the shop draws, and time runs
// on long enough for the animals to wander and the bushes to be picked: every random draw of the
// game has its say in the final state.
std::string Script() {
  const json commands[] = {
      {{"cmd", "frames"}, {"count", 3}},
      {{"cmd", "state"}},  // names the starting board's pieces 1, 2, ... in the order they were made
      {{"cmd", "drag"}, {"id", 1}, {"x", -2.3}, {"z", 4.5}},
      {{"cmd", "drag"}, {"id", 4}, {"x", 8.5}, {"z", 4.5}},
      {{"cmd", "advance"}, {"seconds", 1}},
      {{"cmd", "click"}, {"name", "Shop Button"}},
      {{"cmd", "advance"}, {"seconds", 40}},
      {{"cmd", "state"}},
  };
  std::string script;
  for (const json& c : commands) script += c.dump() + "\n";
  return script;
}

json FinalState(const std::string& seed) {
  const std::string dir = TempDir();
  ProgramResult run = RunCitybuilder(
      {"--headless", "--automation", "--seed", seed, "--scene", "CityBuilder", "--prefs", dir + "/prefs.sqlite3"},
      Script());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  if (lines.empty()) return nullptr;
  json reply = json::parse(lines.back());
  EXPECT_TRUE(reply["ok"].get<bool>()) << reply;
  return reply["state"];
}

TEST(ReplaySession, TheSameSeedAndScriptEndInTheSameStateAndAnotherSeedGivesAnotherBoard) {
  const json first = FinalState("2024");
  const json again = FinalState("2024");
  const json other = FinalState("2025");
  ASSERT_TRUE(first.is_object() && again.is_object() && other.is_object());
  EXPECT_EQ(first["seed"], 2024);
  EXPECT_EQ(other["seed"], 2025);
  // The script did what it says: the sale paid for a purchase, and berries were picked.
  EXPECT_EQ(first["chronicle"]["today"]["coinsSpent"], 1) << first["chronicle"];
  EXPECT_GT(first["chronicle"]["today"]["foodMade"].get<int>(), 0) << first["chronicle"];

  EXPECT_EQ(first, again) << "the same seed and inputs, a different end";
  EXPECT_NE(first["elements"], other["elements"]) << "another seed, the same board";
}

TEST(SeedSession, ANewGameFromATypedSeedPlaysFromItAndThePauseMenuShowsIt) {
  AutomationSession menu(TempDir() + "/prefs.sqlite3", "Menu");
  auto send = [&menu](const json& command) { return menu.Send(command); };
  auto ui = [&send](const std::string& name) {
    const json state = send({{"cmd", "state"}})["state"];
    for (const json& i : state["interface"])
      if (i["name"] == name) return i;
    return json();
  };
  send({{"cmd", "frames"}, {"count", 2}});
  ASSERT_TRUE(send({{"cmd", "click"}, {"name", "Seed Game Button"}})["ok"]);
  EXPECT_FALSE(send({{"cmd", "click"}, {"name", "Seed Start Button"}})["ok"]) << "no seed typed yet";
  for (const char* key : {"Seed Digit 0", "Seed Digit 4", "Seed Digit 2", "Seed Digit 7", "Seed Erase Button"})
    ASSERT_TRUE(send({{"cmd", "click"}, {"name", key}})["ok"]) << key;
  EXPECT_EQ(ui("Seed Display")["text"], "42");
  ASSERT_TRUE(send({{"cmd", "click"}, {"name", "Seed Start Button"}})["ok"]);
  send({{"cmd", "frames"}, {"count", 3}});
  json state = send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["scene"], "CityBuilder");
  EXPECT_EQ(state["seed"], 42);

  ASSERT_TRUE(send({{"cmd", "click"}, {"name", "Pause Menu Button"}})["ok"]);
  EXPECT_EQ(ui("Seed Text")["text"], "种子: 42");
  ASSERT_TRUE(send({{"cmd", "click"}, {"name", "Chronicle Button"}})["ok"]);
  EXPECT_TRUE(ui("Chronicle Panel")["visible"].get<bool>());
  EXPECT_EQ(ui("Chronicle Header")["text"].get<std::string>().rfind("种子: 42", 0), 0u) << ui("Chronicle Header");
  // Escape resumes the game; the panel goes with the pause menu.
  send({{"cmd", "key"}, {"key", "Escape"}});
  send({{"cmd", "frames"}, {"count", 3}});
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_FALSE(ui("Chronicle Panel")["visible"].get<bool>());
}

}  // namespace
}  // namespace cb::test

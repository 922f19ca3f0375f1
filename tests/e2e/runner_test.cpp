/*
 * Checks the program from outside, through its flags, exit codes and line protocol, in which a
 * JSON command on standard input is answered by one JSON line on standard output. The fixture
 * gives each test a fresh preferences path, so no stored game carries over from one to the next.
 * Replies are matched to commands by position, so tests that index them first assert how many
 * lines came back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { prefs_ = TempDir() + "/prefs.sqlite3"; }
  // The fixed seed keeps the board from varying between runs.
  ProgramResult Automation(const std::string& script) {
    return RunCitybuilder({"--headless", "--automation", "--prefs", prefs_, "--seed", "1"}, script);
  }
  std::string prefs_;
};

TEST_F(RunnerTest, TenSecondsOfFramesExitCleanly) {
  ProgramResult r = RunCitybuilder({"--headless", "--frames", "600", "--prefs", prefs_});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(RunnerTest, BadFlagsExitWithCodeTwo) {
  // The cases are an unknown flag, a zero rate, a count that isn't a number, and automation
  // without headless. The message may arrive on either output stream.
  for (auto args : std::vector<std::vector<std::string>>{{"--bogus"}, {"--headless", "--fps", "0"},
                                                         {"--headless", "--frames", "x"}, {"--automation"}}) {
    ProgramResult r = RunCitybuilder(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_FALSE(r.err.empty() && r.out.empty()) << "a bad flag says what is wrong";
  }
}

// Seven lines go in and seven replies must come out. The six refused commands run no frames, so
// the last one, asking for five, reports frame 5.
TEST_F(RunnerTest, MalformedAndUnknownLinesGetErrorsAndTheSessionGoesOn) {
  ProgramResult r = Automation(
      "not json\n"
      "[1,2]\n"
      "{\"cmd\":\"fly\"}\n"
      "{\"cmd\":\"frames\",\"count\":\"ten\"}\n"
      "{\"cmd\":\"frames\"}\n"
      "{\"cmd\":\"key\",\"key\":\"Hyper\"}\n"
      "{\"cmd\":\"frames\",\"count\":5}\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 7u) << r.out;
  for (size_t i = 0; i < 6; ++i) {
    json reply = json::parse(lines[i]);
    EXPECT_FALSE(reply["ok"].get<bool>()) << lines[i];
    EXPECT_TRUE(reply["error"].is_string());
  }
  json last = json::parse(lines[6]);
  EXPECT_TRUE(last["ok"].get<bool>());
  EXPECT_EQ(last["frame"], 5);
}

// A scene can be asked for by name or by index, with index 0 being the menu. An unknown name is
// refused with a reply.
TEST_F(RunnerTest, StartsOnTheMenuAndLoadsTheGameSceneOnRequest) {
  ProgramResult r = Automation("{\"cmd\":\"state\"}\n{\"cmd\":\"scene\",\"name\":\"CityBuilder\"}\n"
                               "{\"cmd\":\"scene\",\"index\":0}\n{\"cmd\":\"scene\",\"name\":\"Nowhere\"}\n");
  std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(json::parse(lines[0])["state"]["scene"], "Menu");
  EXPECT_EQ(json::parse(lines[1])["scene"], "CityBuilder");
  EXPECT_EQ(json::parse(lines[2])["scene"], "Menu");
  EXPECT_FALSE(json::parse(lines[3])["ok"].get<bool>());
}

TEST_F(RunnerTest, AScriptRunsBeforeTheFramesOfTheCommandLine) {
  std::string script = TempDir() + "/replay.jsonl";
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // program starts. Its blank line gets no reply, which leaves two replies for three lines.
  std::ofstream(script) << "{\"cmd\":\"frames\",\"count\":4}\n\n{\"cmd\":\"state\"}\n";
  ProgramResult r = RunCitybuilder({"--headless", "--prefs", prefs_, "--script", script, "--frames", "10"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 2u) << r.out;
  // Frame 4, not 14: the ten frames of the command line have not yet run when the script asks for
  // the state.
  EXPECT_EQ(json::parse(lines[1])["state"]["frame"], 4);
  // A script that can't be found ends with the same code as a bad flag.
  EXPECT_EQ(RunCitybuilder({"--headless", "--script", TempDir() + "/missing.jsonl"}).exitCode, 2);
}

// The frames command after quit must get no answer, so one line is expected for two commands.
TEST_F(RunnerTest, QuitEndsTheSessionAfterItsReply) {
  ProgramResult r = Automation("{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"count\":1}\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.OutLines().size(), 1u);
}

}  // namespace
}  // namespace cb::test

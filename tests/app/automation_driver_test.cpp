// The automation driver against hostile input: every number is checked before it is used, long
// sessions stay small, and commands work in any order from the first one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "app/automation_driver.h"
#include "content/game_setup.h"
#include "game/board/element.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

using nlohmann::json;

class AutomationDriverTest : public ::testing::Test {
 protected:
  // The game must be installed before a scene can load, and the driver is made last, so it meets a
  // game already in its first scene. The fixed seed keeps runs alike. A constructor cannot use
  // ASSERT, hence the EXPECT on the load.
  explicit AutomationDriverTest(const std::string& firstScene = "CityBuilder") {
    Log::SetConsoleEnabled(false);
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.publisher = std::make_unique<FakePublisher>();
    options.audioBackend = std::make_unique<NullAudioBackend>();
    options.seed = 1;
    InstallGame(app, std::move(options));
    EXPECT_TRUE(app.LoadSceneNow(firstScene));
    driver = std::make_unique<AutomationDriver>(app, 60.f);
  }
  // The console switch is global to the process, so it is put back for the tests that follow.
  ~AutomationDriverTest() override { Log::SetConsoleEnabled(true); }

  // Parsing throws on a reply that is not JSON, so each command sent also checks the form of its
  // answer.
  json Send(const std::string& line) { return json::parse(driver->Handle(line)); }
  json Send(const json& command) { return Send(command.dump()); }
  json State() { return Send(json{{"cmd", "state"}})["state"]; }

  // Declared before the driver and so destroyed after it: the app handed to the driver outlives
  // it.
  App app;
  std::unique_ptr<AutomationDriver> driver;
};

struct Hostile {
  const char* name;
  const char* line;
  const char* error;  // part of the reply's error
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the bytes of the
// struct.
void PrintTo(const Hostile& h, std::ostream* out) { *out << h.line; }

class HostileLines : public AutomationDriverTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileLines, AreAnsweredWithAnErrorAndTheGameGoesOn) {
  // The frame count is static, so the test compares it with an earlier reading instead of
  // expecting a fixed number.
  const uint64_t frameBefore = Time::frameCount;
  // The explicit string picks the overload: a bare const char* converts equally well to
  // std::string and to json, and the call would not compile.
  json reply = Send(std::string(GetParam().line));
  EXPECT_EQ(reply["ok"], false) << reply;
  EXPECT_NE(reply.value("error", "").find(GetParam().error), std::string::npos) << reply;
  // Leaves room for a single frame, but catches a command that is refused only after its frames
  // have run.
  EXPECT_LE(Time::frameCount, frameBefore + 1) << "no frames run for a refused command";
  EXPECT_EQ(app.ActiveScene().name(), "CityBuilder");
  EXPECT_EQ(Send(json{{"cmd", "frames"}, {"count", 1}})["ok"], true);
}

// Several numbers are picked for what a careless narrowing would make of them. 4294967297 is 2^32
// + 1 and would become 1 in 32 bits; 4294967296 would become 0; 18446744073709551615 is 2^64 - 1
// and would become -1 as a signed 64-bit number. Each would then pass for an ordinary small value.
// The escaped quotes in an expected text ask for the field name as quoted in the reply. The lambda
// turns the first member into the test's name, so these must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, HostileLines,
    ::testing::Values(
        Hostile{"SpawnBeyond32Bits", R"({"cmd":"spawn","element":4294967297,"x":0,"z":0})", "element"},
        Hostile{"SpawnNegative", R"({"cmd":"spawn","element":-1,"x":0,"z":0})", "element"},
        Hostile{"SpawnBeyondUnsigned64", R"({"cmd":"spawn","element":18446744073709551615,"x":0,"z":0})", "element"},
        Hostile{"SpawnFractional", R"({"cmd":"spawn","element":2.5,"x":0,"z":0})", "element"},
        Hostile{"SpawnFarAway", R"({"cmd":"spawn","element":4,"x":1e308,"z":0})", "\"x\""},
        Hostile{"AdvanceForever", R"({"cmd":"advance","seconds":1e308})", "\"seconds\""},
        Hostile{"AdvanceBeyondTheBound", R"({"cmd":"advance","seconds":100000})", "\"seconds\""},
        Hostile{"AdvanceBackwards", R"({"cmd":"advance","seconds":-1})", "\"seconds\""},
        Hostile{"FramesForever", R"({"cmd":"frames","count":1000000000000})", "\"count\""},
        Hostile{"FramesBeyondUnsigned64", R"({"cmd":"frames","count":18446744073709551615})", "\"count\""},
        Hostile{"FramesAsText", R"({"cmd":"frames","count":"10"})", "\"count\""},
        Hostile{"SceneIndexWrapsToTheMenu", R"({"cmd":"scene","index":4294967296})", "\"index\""},
        Hostile{"TouchFingerBeyond32Bits", R"({"cmd":"touch","finger":4294967296,"phase":"began","x":1,"y":1})",
                "\"finger\""},
        Hostile{"PointerFarAway", R"({"cmd":"pointer","action":"move","x":1e300,"y":0})", "\"x\""},
        Hostile{"WheelHuge", R"({"cmd":"wheel","delta":1e300})", "\"delta\""},
        Hostile{"DragIdBeyond32Bits", R"({"cmd":"drag","id":4294967297,"x":0,"z":0})", "\"id\""},
        Hostile{"DragHoldNotABoolean", R"({"cmd":"drag","id":1,"x":0,"z":0,"hold":"yes"})", "hold"},
        Hostile{"SeedAsFloat", R"({"cmd":"seed","value":1.5})", "\"value\""},
        Hostile{"NotJson", R"({"cmd":"frames","count":1)", "malformed"},
        Hostile{"NaNLiteral", R"({"cmd":"advance","seconds":NaN})", "malformed"},
        Hostile{"NotAnObject", R"([1,2,3])", "object"},
        Hostile{"CommandNotText", R"({"cmd":7})", "\"cmd\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The driver runs at 60 frames a second, so 0.5 seconds are 30 frames. The reply's frame is
// exactly 30 past the first reading only if the command for 0 frames was accepted and ran none.
// One second above the bound is 60 frames too many and is refused whole.
TEST_F(AutomationDriverTest, FramesAndAdvanceRunUpToTheirBound) {
  const uint64_t before = Time::frameCount;
  EXPECT_EQ(Send(json{{"cmd", "frames"}, {"count", 0}})["ok"], true);
  EXPECT_EQ(Send(json{{"cmd", "advance"}, {"seconds", 0.5}})["frame"], before + 30);
  const double most = AutomationDriver::kMostFramesPerCommand / 60.0;
  EXPECT_EQ(Send(json{{"cmd", "advance"}, {"seconds", most + 1}})["ok"], false);
}

// A script that knows the numbers from an earlier session (a replay) drags before asking for any
// state; the state then numbers the moved element as the drag did.
TEST_F(AutomationDriverTest, ADragByIdWorksWithoutAStateFirst) {
  Send(json{{"cmd", "frames"}, {"count", 2}});
  const int id = 3;
  json reply = Send(json{{"cmd", "drag"}, {"id", id}, {"x", -5.0}, {"z", 5.0}});
  ASSERT_EQ(reply["ok"], true) << reply;
  Send(json{{"cmd", "frames"}, {"count", 10}});
  // Stays false both when the element is elsewhere and when no element in the state carries this
  // id. Only x is compared, to within half a unit of the drag's target.
  bool moved = false;
  json elements = State()["elements"];
  for (const json& e : elements)
    if (e["id"] == id) moved = std::abs(e["position"][0].get<float>() + 5.f) < 0.5f;
  EXPECT_TRUE(moved) << elements;
}

// A villager dragged onto a wolf fights it: both show their health bars; a villager at rest at
// full health shows none.
TEST_F(AutomationDriverTest, TheStateTellsWhichHealthBarsShow) {
  Send(json{{"cmd", "frames"}, {"count", 2}});
  const int wolf = Send(json{{"cmd", "spawn"}, {"element", 14}, {"x", 4.0}, {"z", -2.0}})["id"];
  const int fighter = Send(json{{"cmd", "spawn"}, {"element", 0}, {"x", 0.0}, {"z", 2.0}})["id"];
  // Placed well away from the other two, so that the fight does not draw it in.
  const int resting = Send(json{{"cmd", "spawn"}, {"element", 0}, {"x", -6.0}, {"z", 4.0}})["id"];
  Send(json{{"cmd", "frames"}, {"count", 5}});
  // The target is the spot where the wolf was spawned.
  ASSERT_EQ(Send(json{{"cmd", "drag"}, {"id", fighter}, {"x", 4.0}, {"z", -2.0}})["ok"], true);
  Send(json{{"cmd", "frames"}, {"count", 10}});
  const json elements = State()["elements"];
  // Gives the flag as text, so a failure tells three cases apart: "false" for a hidden bar, "null"
  // for an element without the field, and "absent" for an id that is not in the state.
  auto shown = [&](int id) {
    for (const json& e : elements)
      if (e["id"] == id) return e.value("healthBarShown", json()).dump();
    return std::string("absent");
  };
  ASSERT_EQ(State()["battles"].size(), 1u) << "the drag starts a fight";
  EXPECT_EQ(shown(wolf), "true") << elements;
  EXPECT_EQ(shown(fighter), "true");
  EXPECT_EQ(shown(resting), "false");
}

// Checks two stores that would otherwise grow with the session: the buffered log lines and the
// table of element ids.
TEST_F(AutomationDriverTest, LongSessionsKeepOnlyTheLogNotYetReadAndTheIdsOfLiveElements) {
  // Three times the limit is written without a read between, so the oldest lines must give way.
  // The last line kept has to be the last one written.
  for (int i = 0; i < 3 * AutomationDriver::kMostLogLines; ++i) Log::Info("line " + std::to_string(i));
  json log = Send(json{{"cmd", "log"}});
  EXPECT_EQ(log["lines"].size(), static_cast<size_t>(AutomationDriver::kMostLogLines));
  EXPECT_EQ(log["lines"].back()["text"], "line " + std::to_string(3 * AutomationDriver::kMostLogLines - 1));
  EXPECT_GT(log["dropped"].get<int>(), 0) << "the reply says lines were lost";
  // Reading takes the lines out, so a second read straight after finds none.
  EXPECT_TRUE(Send(json{{"cmd", "log"}})["lines"].empty());

  int lastId = 0;
  for (int round = 0; round < 1000; ++round) {
    json spawned = Send(json{{"cmd", "spawn"}, {"element", 6}, {"x", 2.0}, {"z", 2.0}});
    ASSERT_EQ(spawned["ok"], true);
    EXPECT_GT(spawned["id"].get<int>(), lastId) << "a number is never given again";
    lastId = spawned["id"];
    Send(json{{"cmd", "frames"}, {"count", 1}});
    // Clears every element of this kind from the board, so they do not pile up over the rounds.
    for (Element* e : app.FindObjectsOfType<Element>())
      if (e->elementIndex == 6) app.Remove(e->gameObject());
    Send(json{{"cmd", "frames"}, {"count", 1}});
  }
  // 1000 ids were handed out by now; a table that never let go would hold at least that many. The
  // bound leaves room for ids not yet dropped.
  EXPECT_LT(driver->TrackedIds(), 300u) << "ids of removed elements are let go";
}

// Covers the command; the game's own quit button needs the menu scene and is tested below.
TEST_F(AutomationDriverTest, QuitByCommandOrByTheGameEndsTheSession) {
  EXPECT_EQ(Send(json{{"cmd", "quit"}})["ok"], true);
  EXPECT_TRUE(driver->QuitRequested());
}

// The same fixture, started in the menu instead of on the board.
class MenuDriverTest : public AutomationDriverTest {
 protected:
  MenuDriverTest() : AutomationDriverTest("Menu") {}
};

// No frame is asked for beforehand, so the button must be found and pressed even though the script
// has run nothing yet.
TEST_F(MenuDriverTest, AClickAsTheFirstCommandReachesTheMenu) {
  json reply = Send(json{{"cmd", "click"}, {"name", "Settings Button"}});
  EXPECT_EQ(reply["ok"], true) << reply;
  EXPECT_NE(app.Find("Settings Panel"), nullptr);
}

// The quit comes from the game's button here, not from a driver command, yet it must show through
// the same QuitRequested.
TEST_F(MenuDriverTest, TheGameQuittingEndsTheSessionToo) {
  Send(json{{"cmd", "frames"}, {"count", 1}});
  EXPECT_EQ(Send(json{{"cmd", "click"}, {"name", "Quit Button"}})["ok"], true);
  EXPECT_TRUE(driver->QuitRequested());
}

}  // namespace
}  // namespace cb

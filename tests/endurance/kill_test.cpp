// The real program killed (SIGKILL) at random moments of scripted play, $KILL_ROUNDS times (default
// 60). Each time it is first frozen and what it has committed to the store is read through a
// connection of our own; after the kill the store must open and hold exactly that (or, when the
// program was stopped in the middle of a commit, that commit whole), and the menu's Load Game must
// bring back the board of that committed save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <csignal>

#include "e2e/automation_session.h"
#include "e2e/state_queries.h"
#include "game/persistence/save_game_data.h"
#include "platform/store/sqlite_preference_store.h"

namespace cb::test {
namespace {

using nlohmann::json;
using Snapshot = std::map<std::string, std::string>;

std::string Describe(int type, long long i, float f, const std::string& text) {
  char number[64];
  std::snprintf(number, sizeof number, "%d|%lld|%.9g|", type, i, static_cast<double>(f));
  return number + text;
}

// What the file holds now, as another program reads it.
Snapshot ReadCommitted(const std::filesystem::path& file) {
  Snapshot values;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return values;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, int_value, float_value, text_value FROM prefs", -1, &rows, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(rows, 4));
      values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
          Describe(sqlite3_column_int(rows, 1), sqlite3_column_int64(rows, 2),
                   static_cast<float>(sqlite3_column_double(rows, 3)),
                   text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(rows, 4))) : std::string());
    }
  } else if (std::filesystem::exists(file)) {
    ADD_FAILURE() << "cannot read " << file << ": " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return values;
}

// What the game's own store reads from the file after the kill.
Snapshot ReadThroughTheStore(const std::filesystem::path& file) {
  Snapshot values;
  std::string error;
  std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(file, error);
  if (!store) {
    ADD_FAILURE() << "the store does not open after the kill: " << error;
    return values;
  }
  for (const PrefEntry& e : store->Entries())
    values[e.key] = Describe(static_cast<int>(e.type), static_cast<long long>(e.intValue), e.floatValue, e.textValue);
  EXPECT_EQ(store->PersistenceProblem(), "");
  return values;
}

// The keys whose values differ, each with the start of both values: a save text is too long to show whole.
std::string Differences(const Snapshot& before, const Snapshot& after) {
  auto shorten = [](const Snapshot& s, const std::string& key) {
    auto it = s.find(key);
    if (it == s.end()) return std::string("(absent)");
    return it->second.substr(0, 80) + (it->second.size() > 80 ? "... (" + std::to_string(it->second.size()) + " bytes)" : "");
  };
  std::set<std::string> keys;
  for (const auto& [key, value] : before) keys.insert(key);
  for (const auto& [key, value] : after) keys.insert(key);
  std::string text;
  for (const std::string& key : keys) {
    auto a = before.find(key), b = after.find(key);
    if (a != before.end() && b != after.end() && a->second == b->second) continue;
    text += key + ": " + shorten(before, key) + " -> " + shorten(after, key) + "\n";
  }
  return text;
}

// What the file and its log hold right now, read the way the next program to open it will: a copy
// without the shared index, so SQLite rebuilds it from the log. A commit that a stopped program had
// written to the log but not yet announced is in it, whole, as it will be after the kill.
Snapshot ReadAsRecovered(const std::filesystem::path& file, const std::filesystem::path& scratch) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  const std::filesystem::path copy = scratch / file.filename();
  for (const char* suffix : {"", "-wal"}) {
    const std::filesystem::path from = file.string() + suffix;
    if (std::filesystem::exists(from)) std::filesystem::copy_file(from, copy.string() + suffix);
  }
  return ReadCommitted(copy);
}

// The text part of a value as Describe wrote it.
std::string TextOf(const std::string& described) {
  size_t at = 0;
  for (int field = 0; field < 3; ++field) at = described.find('|', at) + 1;
  return described.substr(at);
}

// Some play: pieces spawned and dragged, time run at both speeds, days ended and resumed.
json RandomCommand(std::mt19937& rng) {
  std::uniform_real_distribution<double> board(-8.0, 8.0);
  const int kinds[] = {1, 3, 4, 6};
  switch (rng() % 10) {
    case 0: return {{"cmd", "spawn"}, {"element", kinds[rng() % 4]}, {"x", board(rng)}, {"z", board(rng)}};
    case 1:
    case 2:
    case 3: return {{"cmd", "drag"}, {"id", 1 + static_cast<int>(rng() % 14)}, {"x", board(rng)}, {"z", board(rng)}};
    case 4:
    case 5: return {{"cmd", "advance"}, {"seconds", std::uniform_real_distribution<double>(0.05, 3.0)(rng)}};
    case 6: return {{"cmd", "advance"}, {"seconds", 25.0}};  // at fast speed, past the end of a day
    case 7: return {{"cmd", "click"}, {"name", rng() % 2 ? "Speed Button" : "Resume Button"}};
    default: return {{"cmd", "frames"}, {"count", 1 + static_cast<int>(rng() % 40)}};
  }
}

// Every saved piece is back at its place, and nothing else is on the board. A piece saved in the
// volcano's crater (it had just landed there when the program stopped) is sold in the first frame
// after the load, as in play: those are left out of the count.
void ExpectTheSavedBoard(const json& state, const std::string& saveText, int round) {
  SaveGameParse save = ParseSaveGameData(saveText);
  ASSERT_TRUE(save.data) << "round " << round << ": the committed save does not read: " << save.error;
  constexpr int kBlueprint = 24;
  constexpr float kCraterReach = 1.3f + 1.f;  // half the crater, and a piece's own half width
  const json& volcano = state["landmarks"]["Volcano"];
  auto inTheCrater = [&](float x, float z) {
    return std::abs(x - volcano[0].get<float>()) < kCraterReach && std::abs(z - volcano[2].get<float>()) < kCraterReach;
  };
  std::map<int, int> expected, actual;
  for (const SaveObjectData& o : save.data->objects)
    if (o.elementIndex != kBlueprint && !inTheCrater(o.position.x, o.position.z)) ++expected[o.elementIndex];
  if (!save.data->blueprints.empty()) expected[kBlueprint] = static_cast<int>(save.data->blueprints.size());
  for (const json& e : state["elements"])
    if (e["index"] == kBlueprint || !inTheCrater(e["position"][0].get<float>(), e["position"][2].get<float>()))
      ++actual[e["index"].get<int>()];
  EXPECT_EQ(actual, expected) << "round " << round;
  for (const SaveObjectData& o : save.data->objects) {
    if (o.elementIndex == kBlueprint || inTheCrater(o.position.x, o.position.z)) continue;
    bool found = false;
    for (const json& e : state["elements"])
      found |= e["index"] == o.elementIndex && std::abs(e["position"][0].get<float>() - o.position.x) < 0.3f &&
               std::abs(e["position"][2].get<float>() - o.position.z) < 0.3f;
    EXPECT_TRUE(found) << "round " << round << ": kind " << o.elementIndex << " at " << o.position.x << ", "
                       << o.position.z;
  }
}

int Rounds() {
  const char* env = std::getenv("KILL_ROUNDS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 60;
}

TEST(KillTest, EveryKillKeepsWhatWasCommittedAndTheSavedBoardComesBack) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("cb-kill-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path prefs = dir / "prefs.sqlite3";
  std::signal(SIGPIPE, SIG_IGN);  // a killed program's input must not end the test
  std::mt19937 rng(20240601);
  const int rounds = Rounds();
  int loads = 0, values = 0, inFlight = 0;
  Snapshot committed;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 1; round <= rounds; ++round) {
    AutomationSession game(prefs.string(), "Menu");
    game.Send({{"cmd", "frames"}, {"count", 2}});
    if (committed.count("SaveGameData")) {
      json click = game.Send({{"cmd", "click"}, {"name", "Load Game Button"}});
      ASSERT_EQ(click["ok"], true) << "round " << round << ": " << click;
      game.Send({{"cmd", "frames"}, {"count", 1}});
      json state = game.Send({{"cmd", "state"}})["state"];
      ASSERT_EQ(state["scene"], "CityBuilder");
      EXPECT_FALSE(InterfaceVisible(state, "Damaged Save Panel")) << "round " << round;
      ExpectTheSavedBoard(state, TextOf(committed["SaveGameData"]), round);
      ++loads;
      if (std::getenv("KILL_VERBOSE")) std::printf("round %d: %zu elements, day %s\n", round, state["elements"].size(), committed["Day"].c_str());
    } else {
      ASSERT_EQ(game.Send({{"cmd", "click"}, {"name", "New Game Button"}})["ok"], true);
      game.Send({{"cmd", "frames"}, {"count", 1}});
    }
    if (::testing::Test::HasFatalFailure()) return;

    game.Drain();
    for (int i = 0; i < 80; ++i) game.Post(RandomCommand(rng));
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 400));
    game.Freeze();
    const Snapshot announced = ReadCommitted(prefs);
    const Snapshot durable = ReadAsRecovered(prefs, dir / "copy");
    game.Kill();

    // The commits the program had finished are all there, or were replaced whole by the one it was in
    // the middle of (already in the log when it stopped): never half of one.
    committed = ReadThroughTheStore(prefs);
    EXPECT_EQ(Differences(durable, committed), "") << "round " << round << ": a committed value is missing or changed";
    if (Differences(announced, durable) != "") ++inFlight;
    EXPECT_EQ(committed.count("DamagedSaveGameData"), 0u) << "round " << round;
    values += static_cast<int>(committed.size());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("kill: %d SIGKILLs (%d caught a commit in the middle; it was kept whole), %d loads of the committed board "
              "checked, %d committed values checked, %.1f s\n",
              rounds, inFlight, loads, values, seconds);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cb::test

// $SOAK_DAYS (default 100) game days of scripted play at fast speed in one run of the game, through
// the automation driver as a script drives it: each day the villagers are fed, put to work on trees
// and rocks, what they made is sold in the volcano, and at every meal the settlement is checked:
// the food total equals the ledger's sum, the villager count equals the living villagers, no removed
// object is still in the ledger, and the memory in use does not grow from day to day.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation_driver.h"
#include "content/game_setup.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/publisher/fake_publisher.h"

#if defined(__SANITIZE_ADDRESS__)
#define CB_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CB_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace cb::test {
namespace {

using nlohmann::json;

constexpr int kVillager = 0, kTree = 1, kRock = 2, kBerry = 6;
constexpr int kVillagers = 3;

int Days() {
  const char* env = std::getenv("SOAK_DAYS");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 100;
}

class Soak {
 public:
  explicit Soak(const std::filesystem::path& prefs) {
    Log::SetConsoleEnabled(false);
    GameOptions options;
    options.prefsPath = prefs;
    options.publisher = std::make_unique<FakePublisher>();
    options.audioBackend = std::make_unique<NullAudioBackend>();
    options.seed = 7;
    InstallGame(app, std::move(options));
    app.LoadSceneNow("CityBuilder");
    driver = std::make_unique<AutomationDriver>(app, 60.f);
    const json catalogue = Send({{"cmd", "catalogue"}})["catalogue"];
    for (const json& e : catalogue["elements"])
      if (!e["unsellable"].get<bool>()) sellable.insert(e["index"].get<int>());
    volcano = Send({{"cmd", "state"}})["state"]["landmarks"]["Volcano"];
  }
  ~Soak() { Log::SetConsoleEnabled(true); }

  json Send(const json& command) { return json::parse(driver->Handle(command.dump())); }
  bool Shown(const std::string& name) { return app.Find(name) != nullptr; }
  GameManager& Manager() { return *app.Find("Manager")->GetComponent<GameManager>(); }

  void GoFast() {
    for (int i = 0; i < 3 && GameManager::gameSpeed.Get() != 5.f; ++i) Send({{"cmd", "click"}, {"name", "Speed Button"}});
  }

  // One day's work, from the morning to the hunger screen.
  void PlayADay() {
    std::map<int, std::vector<json>> board = Board();
    for (size_t i = board[kVillager].size(); i < kVillagers; ++i) Spawn(kVillager, -2.0 + static_cast<double>(i), -1.0);
    // Sources side by side in a row, so none stands in front of a villager working at another and
    // hides it from the pointer.
    for (size_t i = board[kTree].size(); i < 2; ++i) Spawn(kTree, -7.0 + 3.5 * static_cast<double>(i), -5.0);
    for (size_t i = board[kRock].size(); i < 2; ++i) Spawn(kRock, 3.5 + 3.5 * static_cast<double>(i), -5.0);
    // Enough food for the meal, and a little over.
    const json settlement = Send({{"cmd", "state"}})["state"]["settlement"];
    const int shortBy = settlement["foodNeed"].get<int>() - settlement["food"].get<int>() + 2;
    for (int i = 0; i < shortBy; ++i) Spawn(kBerry, -1.0 + 0.4 * (i % 6), 3.0 + 0.4 * (i / 6));
    Send({{"cmd", "frames"}, {"count", 2}});

    // Sell what earlier work made; then put idle villagers to work on a tree and a rock, dropped onto
    // the piece itself as a player aims a drop.
    board = Board();
    for (const auto& [index, pieces] : board) {
      if (!sellable.count(index) || index == kTree || index == kRock || index == kBerry) continue;
      for (size_t i = 0; i < pieces.size() && i < 8; ++i)
        if (!pieces[i]["combining"].get<bool>())
          Send({{"cmd", "drag"}, {"id", pieces[i]["id"]}, {"x", volcano[0]}, {"z", volcano[2]}});
    }
    std::vector<json> idle;
    for (const json& v : board[kVillager])
      if (v["idle"].get<bool>()) idle.push_back(v);
    for (int source : {kTree, kRock}) {
      if (idle.empty()) break;
      for (const json& piece : board[source]) {
        if (piece["combining"].get<bool>()) continue;
        Send({{"cmd", "drag"}, {"id", idle.back()["id"]}, {"x", piece["position"][0]}, {"z", piece["position"][2]}});
        idle.pop_back();
        break;
      }
    }
    GoFast();
    for (int second = 0; second < 60 && !Shown("Hunger Panel"); ++second) Send({{"cmd", "advance"}, {"seconds", 1.0}});
    // A script reads the log as it goes; what it has read is let go.
    Send({{"cmd", "log"}});
  }

  // The pieces on the board by kind.
  std::map<int, std::vector<json>> Board() {
    std::map<int, std::vector<json>> board;
    const json state = Send({{"cmd", "state"}})["state"];
    for (const json& e : state["elements"]) board[e["index"].get<int>()].push_back(e);
    return board;
  }

  void Spawn(int kind, double x, double z) { Send({{"cmd", "spawn"}, {"element", kind}, {"x", x}, {"z", z}}); }

  App app;
  std::unique_ptr<AutomationDriver> driver;
  std::set<int> sellable;
  json volcano;
};

struct DayFigures {
  size_t heapInUse = 0;
  size_t objects = 0;
  int coins = 0;
};

TEST(SoakTest, HundredDaysKeepTheLedgersTrueAndTheMemoryFlat) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("cb-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const int days = Days();
  std::vector<DayFigures> figures;
  const auto start = std::chrono::steady_clock::now();
  {
    Soak soak(dir / "prefs.sqlite3");
    soak.Send({{"cmd", "frames"}, {"count", 2}});
    for (int day = 1; day <= days; ++day) {
      soak.PlayADay();
      ASSERT_TRUE(soak.Shown("Hunger Panel")) << "day " << day << " did not end";
      // The meal's removals take effect at the end of its frame; the screen stops time, not frames.
      soak.Send({{"cmd", "frames"}, {"count", 2}});
      GameManager& manager = soak.Manager();
      int ledger = 0;
      for (const GameManager::BerryItem& item : manager.berryList) {
        ledger += item.feedPower;
        EXPECT_TRUE(item.berryGO) << "day " << day << ": a removed object is still in the food ledger";
      }
      EXPECT_EQ(manager.totalBerryFeedPower, ledger) << "day " << day;
      int living = 0;
      for (Human* h : soak.app.FindObjectsOfType<Human>()) living += h->health > 0;
      EXPECT_EQ(Human::count.Get(), living) << "day " << day;
      ASSERT_GT(living, 0) << "day " << day << ": the village died out";
      figures.push_back({mallinfo2().uordblks, soak.app.ActiveScene().Objects().size(), manager.GetCoins()});
      if (std::getenv("SOAK_VERBOSE")) {
        std::map<std::string, int> kinds;
        const json state = soak.Send({{"cmd", "state"}})["state"];
        for (const json& e : state["elements"]) ++kinds[e["name"].get<std::string>()];
        std::printf("day %d: heap %zu KB, objects %zu, coins %d:", day, figures.back().heapInUse / 1024, figures.back().objects, manager.GetCoins());
        for (auto& [k, v] : kinds) std::printf(" %s=%d", k.c_str(), v);
        std::printf("\n");
      }
      ASSERT_EQ(soak.Send({{"cmd", "click"}, {"name", "Resume Button"}})["ok"], true) << "day " << day;
      if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(GameManager::day.Get(), days + 1);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(dir);
  ASSERT_EQ(static_cast<int>(figures.size()), days);
  // The checks mean something only while the village works: it earns in the second half of the run
  // at least half of what it earned in the first (a village whose work stalls earns a coin a day).
  const int firstHalf = figures[figures.size() / 2].coins - figures.front().coins;
  const int secondHalf = figures.back().coins - figures[figures.size() / 2].coins;
  EXPECT_GE(2 * secondHalf, firstHalf) << "the village stopped working: " << firstHalf << " coins, then " << secondHalf;

  // Flat: past the first tenth of the run (the board and the caches settle), the heap in use wanders
  // with the board by some tens of kilobytes but must not climb. The least-squares slope over the
  // days tells a leak of a few kilobytes a day (the driver's log once grew by 9 KB a day) from that.
  const size_t first = static_cast<size_t>(days) / 10;
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  size_t low = SIZE_MAX, high = 0, lowObjects = SIZE_MAX, highObjects = 0;
  for (size_t d = first; d < figures.size(); ++d) {
    const double x = static_cast<double>(d), y = static_cast<double>(figures[d].heapInUse);
    n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    low = std::min(low, figures[d].heapInUse), high = std::max(high, figures[d].heapInUse);
    lowObjects = std::min(lowObjects, figures[d].objects), highObjects = std::max(highObjects, figures[d].objects);
  }
  [[maybe_unused]] const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0.0;
  std::printf("soak: %d game days in %.1f s; scene objects %zu..%zu", days, seconds, lowObjects, highObjects);
#if CB_UNDER_ADDRESS_SANITIZER
  // The sanitizer's allocator keeps freed memory aside and reports no heap figures: this run is
  // for the memory errors it would stop at.
  std::printf("\n");
#else
  std::printf("; heap in use from day %zu: %.1f..%.1f KB, slope %.0f bytes/day\n", first + 1, low / 1024.0,
              high / 1024.0, slope);
  EXPECT_LT(slope, 3072.0) << "the memory in use grows day by day";
#endif
}

}  // namespace
}  // namespace cb::test

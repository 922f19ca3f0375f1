// The chronicle through the real program: a scripted run of several days whose record adds up with
// the food on the board, survives Load Game, tells deaths apart by cause and goes with a game over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

constexpr int kVillager = 0, kBerry = 6, kWolf = 14;

class Village {
 public:
  explicit Village(const std::string& prefs, const std::string& scene = "CityBuilder") : session_(prefs, scene) {}

  json Send(const json& command) {
    json reply = session_.Send(command);
    EXPECT_TRUE(reply.is_object() && reply["ok"].get<bool>()) << command << " -> " << reply;
    return reply;
  }
  json Look() { return state_ = session_.Send({{"cmd", "state"}})["state"]; }
  const json& state() const { return state_; }
  const json& Chronicle() const { return state_["chronicle"]; }
  int Food() const { return state_["settlement"]["food"]; }
  int Coins() const { return state_["settlement"]["coins"]; }

  std::vector<json> All(int kind) const {
    std::vector<json> found;
    for (const json& e : state_["elements"])
      if (e["index"] == kind) found.push_back(e);
    return found;
  }
  const json* Interface(const std::string& name) const {
    for (const json& i : state_["interface"])
      if (i["name"] == name) return &i;
    return nullptr;
  }
  bool Shown(const std::string& name) const {
    const json* i = Interface(name);
    return i && (*i)["visible"].get<bool>();
  }
  std::string TextOf(const std::string& name) const {
    const json* i = Interface(name);
    return i && i->contains("text") ? (*i)["text"].get<std::string>() : std::string();
  }

  void Spawn(int kind, float x, float z) { Send({{"cmd", "spawn"}, {"element", kind}, {"x", x}, {"z", z}}); }
  void Sell(const json& element) {
    const json& volcano = state_["landmarks"]["Volcano"];
    Send({{"cmd", "drag"}, {"id", element["id"]}, {"x", volcano[0]}, {"z", volcano[2]}});
    Send({{"cmd", "frames"}, {"count", 30}});
  }
  // Plays on to the end of the day; the meal screen is up when it returns.
  void ToTheMeal() {
    for (int i = 0; i < 20 && !Shown("Resume Button"); ++i) {
      Send({{"cmd", "advance"}, {"seconds", 10}});
      Look();
    }
    ASSERT_TRUE(Shown("Resume Button")) << "no meal came";
  }
  void Resume() {
    Send({{"cmd", "click"}, {"name", "Resume Button"}});
    Send({{"cmd", "frames"}, {"count", 2}});
    Look();
  }

 private:
  AutomationSession session_;
  json state_;
};

// The day just closed holds exactly what happened on the board: what it had at the start, plus what
// was made, less what was eaten and what left uneaten, is what is left; and that is the stock.
void ExpectTheDayAddsUp(const json& day, int stockAtStart, const Village& v) {
  EXPECT_EQ(day["foodLeft"].get<int>(), stockAtStart + day["foodMade"].get<int>() - day["foodEaten"].get<int>() -
                                            day["foodGone"].get<int>())
      << day;
  EXPECT_EQ(day["foodLeft"], v.Food()) << day;
  EXPECT_EQ(day["foodNeeded"].get<int>(), 2 * day["villagers"].get<int>()) << day;
  EXPECT_LE(day["foodEaten"].get<int>(), day["foodNeeded"].get<int>()) << day;
  EXPECT_EQ(day["pieces"].get<size_t>(), v.state()["elements"].size()) << day;
  EXPECT_EQ(day["coins"], v.Coins()) << day;
}

TEST(ChronicleSession, FoodMadeAndEatenAddUpWithTheStockDayByDayAndTheRecordSurvivesLoadGame) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  json kept;
  int stock = 0, coinsBefore = 0;
  {
    Village v(prefs);
    v.Send({{"cmd", "frames"}, {"count", 3}});
    v.Look();
    ASSERT_TRUE(v.Chronicle()["counting"].get<bool>());
    EXPECT_EQ(v.Chronicle()["seed"], 1) << "--seed 1 is the run's seed";
    EXPECT_EQ(v.state()["seed"], 1);
    EXPECT_EQ(v.Chronicle()["today"]["foodMade"], 0) << "the starting berries are the opening stock";
    stock = v.Food();
    ASSERT_GT(stock, 0);

    // Day 1: four berries made, one of them sold.
    for (int i = 0; i < 4; ++i) v.Spawn(kBerry, -2.f + 0.6f * static_cast<float>(i), 3.f);
    v.Send({{"cmd", "frames"}, {"count", 10}});
    v.Look();
    v.Sell(v.All(kBerry).back());
    v.Look();
    EXPECT_EQ(v.Chronicle()["today"]["foodMade"], 4);
    EXPECT_EQ(v.Chronicle()["today"]["foodGone"], 1);
    EXPECT_EQ(v.Chronicle()["today"]["coinsEarned"], v.Coins()) << "the sale's price";
    v.ToTheMeal();
    ASSERT_EQ(v.Chronicle()["days"].size(), 1u);
    ExpectTheDayAddsUp(v.Chronicle()["days"][0], stock, v);
    EXPECT_EQ(v.Chronicle()["days"][0]["villagers"], static_cast<int>(v.All(kVillager).size()));
    stock = v.Food();
    v.Resume();

    // Day 2: two berries and a purchase from the shop (which may bring food of its own).
    coinsBefore = v.Coins();
    for (int i = 0; i < 2; ++i) v.Spawn(kBerry, 2.f + 0.6f * static_cast<float>(i), 3.f);
    v.Send({{"cmd", "click"}, {"name", "Shop Button"}});
    v.Send({{"cmd", "frames"}, {"count", 120}});
    v.Look();
    EXPECT_EQ(v.Chronicle()["today"]["coinsSpent"], coinsBefore - v.Coins());
    v.ToTheMeal();
    ExpectTheDayAddsUp(v.Chronicle()["days"][1], stock, v);
    stock = v.Food();
    v.Resume();

    // Day 3: nothing made.
    v.ToTheMeal();
    ExpectTheDayAddsUp(v.Chronicle()["days"][2], stock, v);
    EXPECT_EQ(v.Chronicle()["days"][2]["foodMade"], 0);
    stock = v.Food();
    v.Resume();

    // Part of day 4, then back to the menu.
    for (int i = 0; i < 3; ++i) v.Spawn(kBerry, 0.6f * static_cast<float>(i), 2.f);
    v.Send({{"cmd", "frames"}, {"count", 10}});
    kept = v.Look()["chronicle"];
    ASSERT_EQ(kept["today"]["foodMade"], 3);
    stock = v.Food();
    v.Send({{"cmd", "click"}, {"name", "Pause Menu Button"}});
    v.Send({{"cmd", "click"}, {"name", "Main Menu Button"}});
    v.Send({{"cmd", "frames"}, {"count", 2}});
    ASSERT_EQ(v.Look()["scene"], "Menu");
    EXPECT_EQ(v.Chronicle()["days"], kept["days"]) << "the menu reads the stored record";
  }

  Village v(prefs, "Menu");
  v.Send({{"cmd", "frames"}, {"count", 2}});
  v.Send({{"cmd", "click"}, {"name", "Load Game Button"}});
  v.Send({{"cmd", "frames"}, {"count", 3}});
  v.Look();
  ASSERT_EQ(v.state()["scene"], "CityBuilder");
  EXPECT_EQ(v.Chronicle()["days"], kept["days"]);
  EXPECT_EQ(v.Chronicle()["moments"], kept["moments"]);
  EXPECT_EQ(v.Chronicle()["seed"], kept["seed"]);
  // The restored board's food is not made again, and the day goes on where it was left.
  EXPECT_EQ(v.Chronicle()["today"]["foodMade"], 3);
  EXPECT_EQ(v.Chronicle()["today"]["day"], kept["today"]["day"]);
  EXPECT_EQ(v.Food(), stock);
  v.ToTheMeal();
  ASSERT_EQ(v.Chronicle()["days"].size(), 4u);
  // The day's opening was the stock after day 3's meal.
  ExpectTheDayAddsUp(v.Chronicle()["days"][3], kept["days"][2]["foodLeft"].get<int>(), v);
  EXPECT_EQ(v.Chronicle()["days"][3]["foodMade"], 3);
}

// The outcome the meal screen told, as numbers: "2 村民饿了.\n1 村民因饥饿而死..." gives 1.
int StarvedOnScreen(const std::string& outcome) {
  const size_t line = outcome.find('\n');
  return line == std::string::npos ? 0 : std::stoi(outcome.substr(line + 1));
}

TEST(ChronicleSession, DeathsAreCountedByCauseAndAGameOverClearsTheRecord) {
  Village v(TempDir() + "/prefs.sqlite3");
  v.Send({{"cmd", "frames"}, {"count", 3}});
  v.Look();
  for (const json& berry : v.All(kBerry)) v.Sell(berry);
  v.Look();
  ASSERT_EQ(v.Food(), 0);

  // Two meals with nothing to eat: every villager is down to 2 health.
  int starvedOnScreen = 0;
  for (int meal = 0; meal < 2; ++meal) {
    v.ToTheMeal();
    starvedOnScreen += StarvedOnScreen(v.TextOf("Outcome Text"));
    v.Resume();
  }
  EXPECT_EQ(starvedOnScreen, 0);
  for (const json& day : v.Chronicle()["days"]) EXPECT_EQ(day["hungry"], 3) << day;

  // Day 3: one villager fights wolves until it falls.
  const int fighter = v.All(kVillager).front()["id"];
  auto alive = [&v](int id) {
    for (const json& e : v.state()["elements"])
      if (e["id"] == id) return true;
    return false;
  };
  for (int attempt = 0; attempt < 12 && alive(fighter); ++attempt) {
    if (v.All(kWolf).empty()) v.Spawn(kWolf, -6.f, 6.f);
    v.Send({{"cmd", "frames"}, {"count", 2}});
    v.Look();
    const json wolf = v.All(kWolf).front();
    if (v.state()["battles"].empty())
      v.Send({{"cmd", "drag"},
              {"id", fighter},
              {"x", wolf["position"][0].get<float>() + 0.6f},
              {"z", wolf["position"][2].get<float>()}});
    v.Send({{"cmd", "advance"}, {"seconds", 8}});
    v.Look();
  }
  ASSERT_FALSE(alive(fighter)) << "the fighter survived every wolf";
  ASSERT_FALSE(v.Shown("Resume Button")) << "the fight outlasted the day";
  EXPECT_EQ(v.Chronicle()["today"]["diedInBattle"], 1);

  // The meal starves the other two: the last villagers are gone.
  v.ToTheMeal();
  starvedOnScreen += StarvedOnScreen(v.TextOf("Outcome Text"));
  const json day3 = v.Chronicle()["days"][2];
  EXPECT_EQ(day3["diedOfHunger"], 2);
  EXPECT_EQ(day3["diedOfHunger"], starvedOnScreen) << "as the meal screen said";
  EXPECT_EQ(day3["diedInBattle"], 1);
  EXPECT_EQ(v.Chronicle()["totals"]["diedOfHunger"], 2);
  EXPECT_EQ(v.Chronicle()["totals"]["diedInBattle"], 1);
  EXPECT_EQ(v.Chronicle()["totals"]["daysSurvived"], 3);
  EXPECT_EQ(v.Chronicle()["totals"]["mostVillagers"], 3);

  v.Resume();
  ASSERT_TRUE(v.Shown("Game Over Panel"));
  const std::string summary = v.TextOf("Run Summary");
  EXPECT_NE(summary.find("坚持了 3 天"), std::string::npos) << summary;
  EXPECT_NE(summary.find("村民最多时: 3"), std::string::npos) << summary;
  EXPECT_NE(summary.find("饿死 2, 战死 1"), std::string::npos) << summary;

  v.Send({{"cmd", "click"}, {"name", "Game Over Menu Button"}});
  v.Send({{"cmd", "frames"}, {"count", 2}});
  v.Look();
  ASSERT_EQ(v.state()["scene"], "Menu");
  EXPECT_TRUE(v.Chronicle()["days"].empty()) << v.Chronicle();
  EXPECT_TRUE(v.Chronicle()["seed"].is_null()) << "the next run draws a seed of its own";
}

}  // namespace
}  // namespace cb::test

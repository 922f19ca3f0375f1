#pragma once
// A player scripted against the real program: reads the whole state, drags pieces through the
// player's own pointer path, clicks the interface, and records every meal's outcome.
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/automation_session.h"

namespace cb::test {

namespace kind {
inline constexpr int kVillager = 0, kTree = 1, kRock = 2, kWood = 3, kStone = 4, kBush = 5, kBerry = 6, kPlank = 7,
                     kCampfire = 8, kRabbit = 9, kRawMeat = 10, kHouse = 11, kBoar = 13, kWolf = 14, kFlint = 15,
                     kWorkbench = 16, kBread = 17, kField = 20, kWheat = 21, kSapling = 23, kBlueprint = 24,
                     kFallenLog = 30, kMushroom = 31;
}

struct Meal {
  int day = 0;  // the day the meal ended
  std::string outcome;
};

class ScriptedPlayer {
 public:
  static constexpr const char* kEveryoneFed = "每个人都吃饱了.";

  explicit ScriptedPlayer(const std::string& prefs, const SessionOptions& options = {}) : session_(prefs, options) {}

  nlohmann::json Send(const nlohmann::json& command) { return session_.Send(command); }
  const nlohmann::json& Look();
  const nlohmann::json& state() const { return state_; }

  // Pieces of a kind that no combination holds and nobody carries, on the board (ZoomOut shows it all).
  std::vector<nlohmann::json> Free(int kind) const;
  int Count(int kind) const;
  bool Running(int recipe) const;
  int RunningCount(int recipe) const;
  const nlohmann::json* Interface(const std::string& name) const;
  bool Shown(const std::string& name) const;
  const nlohmann::json& Task(const std::string& name) const;
  bool TaskDone(const std::string& name) const;
  const nlohmann::json& Settlement() const { return state_["settlement"]; }
  int Day() const { return Settlement()["day"]; }
  int Coins() const { return Settlement().value("coins", 0); }
  int Food() const { return Settlement().value("food", 0); }
  int Villagers() const { return Settlement()["villagers"]; }

  void Click(const std::string& name);
  void Advance(double seconds);
  // Normal -> stopped -> fast, as the speed tutorial shows.
  void RunFast();
  // The wheel, at the middle of the screen, as far out as the camera goes: the whole board shows
  // between the interface's top and bottom rows.
  void ZoomOut();
  // Records and dismisses the meal screen; false when none shows.
  bool ResumeMeal();
  const std::vector<Meal>& meals() const { return meals_; }
  // The first day whose meal left someone hungry, or 0.
  int FirstHungryMeal() const;
  bool GameOver() const { return Shown("Game Over Panel"); }

  // Drops the piece beside the first free piece of that kind, away from animals, leaving out pairs whose
  // drop started nothing before; false when there is none.
  bool DropBeside(const nlohmann::json& piece, int targetKind);
  bool DropOn(const nlohmann::json& piece, const nlohmann::json& target);
  // Drags pieces onto the spot until it holds enough of each kind; false when some kind ran out.
  bool Bring(const std::map<int, int>& wanted, float x, float z);
  void Sell(const nlohmann::json& piece);
  // A spot of the board with no piece within `reach`, away from the volcano, for a new pile.
  std::pair<float, float> ClearSpot(float reach = 2.6f) const;
  bool AnimalNear(float x, float z, float reach = 3.f) const;

 private:
  static bool Near(const nlohmann::json& e, float x, float z, float reach);

  AutomationSession session_;
  nlohmann::json state_;
  std::set<std::pair<int, int>> missed_;  // (piece, target) drops that started nothing
  std::vector<Meal> meals_;
};

}  // namespace cb::test

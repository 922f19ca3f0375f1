/*
 * Plays the game by sending it JSON commands and answers questions about the board from state_,
 * the last state reply. Sending a command does not refresh that copy: Look does, and ZoomOut,
 * DropBeside and Bring call it themselves. The other queries see the board as it was at the last
 * Look, so look once before asking and again after anything that changes the board.
 */
#include "e2e/scripted_player.h"

#include <cmath>

namespace cb::test {

using nlohmann::json;

// Replaces state_ whole, so references and pointers taken from it earlier, also through Interface
// or Task, no longer hold.
const json& ScriptedPlayer::Look() { return state_ = Send({{"cmd", "state"}})["state"]; }

// Pieces that fell off the board's edge are out of reach.
bool OnScreen(const json& e) {
  const float x = e["position"][0].get<float>(), z = e["position"][2].get<float>();
  return std::abs(z) < 13.8f && std::abs(x) < 13.8f;
}

// Returns copies, which stay good when a later Look replaces state_.
std::vector<json> ScriptedPlayer::Free(int kind) const {
  std::vector<json> found;
  for (const json& e : state_["elements"])
    if (e["index"] == kind && !e["combining"].get<bool>() && !e["dragging"].get<bool>() &&
        !e.value("isInBattle", false) && OnScreen(e))
      found.push_back(e);
  return found;
}

int ScriptedPlayer::Count(int k) const {
  int n = 0;
  for (const json& e : state_["elements"]) n += e["index"] == k;
  return n;
}

bool ScriptedPlayer::Running(int recipe) const { return RunningCount(recipe) > 0; }

int ScriptedPlayer::RunningCount(int recipe) const {
  int n = 0;
  for (const json& c : state_["combinations"]) n += c["recipe"] == recipe;
  return n;
}

const json* ScriptedPlayer::Interface(const std::string& name) const {
  // state_ is null until the first Look; nothing counts as shown then.
  if (!state_.is_object()) return nullptr;
  for (const json& i : state_["interface"])
    if (i["name"] == name) return &i;
  return nullptr;
}

bool ScriptedPlayer::Shown(const std::string& name) const {
  const json* i = Interface(name);
  return i && (*i)["visible"].get<bool>();
}

const json& ScriptedPlayer::Task(const std::string& name) const {
  for (const json& t : state_["tasks"])
    if (t["name"] == name) return t;
  // An unknown name yields this lasting null, which TaskDone reads as not done.
  static const json none;
  return none;
}

bool ScriptedPlayer::TaskDone(const std::string& name) const {
  const json& t = Task(name);
  return !t.is_null() && t["completed"].get<bool>();
}

void ScriptedPlayer::Click(const std::string& name) { Send({{"cmd", "click"}, {"name", name}}); }

void ScriptedPlayer::Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }

// The clicks are relative: the speed is not checked first, so this relies on starting from normal
// speed.
void ScriptedPlayer::RunFast() {
  Click("Speed Button");
  Click("Speed Button");
}

void ScriptedPlayer::ZoomOut() {
  const json screen = Look()["screen"];
  Send({{"cmd", "pointer"}, {"action", "move"}, {"x", screen[0].get<int>() / 2}, {"y", screen[1].get<int>() / 2}});
  Send({{"cmd", "wheel"}, {"delta", -30}});
}

bool ScriptedPlayer::ResumeMeal() {
  if (!Shown("Resume Button")) return false;
  // Recorded before the click, with day and text from the same state.
  meals_.push_back({Day(), (*Interface("Outcome Text"))["text"]});
  Click("Resume Button");
  return true;
}

int ScriptedPlayer::FirstHungryMeal() const {
  // A meal recorded on day 5 counts against day 4.
  for (const Meal& m : meals_)
    if (m.outcome != kEveryoneFed) return m.day - 1;
  return 0;
}

bool ScriptedPlayer::AnimalNear(float x, float z, float reach) const {
  for (const json& e : state_["elements"]) {
    const int k = e["index"];
    if (k != kind::kRabbit && k != kind::kBoar && k != kind::kWolf) continue;
    if (Near(e, x, z, reach)) return true;
  }
  return false;
}

bool ScriptedPlayer::DropOn(const json& piece, const json& target) {
  const float x = target["position"][0].get<float>() + 0.7f, z = target["position"][2].get<float>();
  return Send({{"cmd", "drag"}, {"id", piece["id"]}, {"x", x}, {"z", z}})["ok"].get<bool>();
}

bool ScriptedPlayer::DropBeside(const json& piece, int targetKind) {
  // Taken now because piece may refer into state_, which the Look below replaces.
  const int id = piece["id"];
  for (const json& target : Free(targetKind)) {
    const int targetId = target["id"];
    if (targetId == id || missed_.count({id, targetId})) continue;
    // A rabbit, boar or wolf is at distance 0 from itself, so those kinds are never picked as
    // targets.
    if (AnimalNear(target["position"][0].get<float>(), target["position"][2].get<float>())) continue;
    if (!DropOn(piece, target)) return false;
    // A press lands on whatever lies on top at the piece's screen point: when the drop started nothing,
    // this pair is not tried again.
    Look();
    // A piece gone from the new state counts as a miss too. Returning true means a drop was made,
    // not that it started something.
    bool working = false;
    for (const json& e : state_["elements"])
      if (e["id"] == id) working = e["combining"].get<bool>();
    if (!working) missed_.insert({id, targetId});
    return true;
  }
  return false;
}

bool ScriptedPlayer::Bring(const std::map<int, int>& wanted, float x, float z) {
  // Each round looks afresh and drags one piece, so at most 24 are moved.
  for (int attempt = 0; attempt < 24; ++attempt) {
    Look();
    const json* next = nullptr;
    std::vector<json> candidates;
    bool complete = true;
    for (const auto& [k, amount] : wanted) {
      int there = 0;
      // Pieces in use or carried count as present, but only free ones are dragged here.
      for (const json& e : state_["elements"]) there += e["index"] == k && Near(e, x, z, 1.2f);
      if (there >= amount) continue;
      complete = false;
      for (const json& e : Free(k))
        if (!Near(e, x, z, 1.2f)) candidates.push_back(e);
      if (!candidates.empty()) {
        next = &candidates.front();
        break;
      }
    }
    if (complete) return true;
    // A short kind with no free piece is passed over for the next one; this is reached when no
    // short kind can be supplied.
    if (!next) return false;
    Send({{"cmd", "drag"}, {"id", (*next)["id"]}, {"x", x}, {"z", z}});
  }
  return false;
}

void ScriptedPlayer::Sell(const json& piece) {
  const json& volcano = state_["landmarks"]["Volcano"];
  Send({{"cmd", "drag"}, {"id", piece["id"]}, {"x", volcano[0]}, {"z", volcano[2]}});
}

// Tries a 9 by 9 grid, from -9 to 9 in steps of 2.25, and takes the first empty point. If none is
// empty, the least crowded wins, the earlier one on a tie.
std::pair<float, float> ScriptedPlayer::ClearSpot(float reach) const {
  const json& volcano = state_["landmarks"]["Volcano"];
  std::pair<float, float> best{0.5f, -2.5f};
  int fewest = 1 << 30;
  for (float z = -9.f; z <= 9.f; z += 2.25f) {
    for (float x = -9.f; x <= 9.f; x += 2.25f) {
      if (Near(json{{"position", volcano}}, x, z, 4.f)) continue;
      int crowd = 0;
      for (const json& e : state_["elements"]) crowd += Near(e, x, z, reach);
      if (crowd < fewest) {
        fewest = crowd;
        best = {x, z};
      }
      if (crowd == 0) return best;
    }
  }
  return best;
}

// Compares squared distances on the board plane and ignores height: 0.7 away with reach 1.2 gives
// 0.49 < 1.44. A piece exactly at reach is not near.
bool ScriptedPlayer::Near(const json& e, float x, float z, float reach) {
  const float dx = e["position"][0].get<float>() - x, dz = e["position"][2].get<float>() - z;
  return dx * dx + dz * dz < reach * reach;
}

}  // namespace cb::test

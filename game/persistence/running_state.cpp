/*
 * Turns the day clock and the running combinations into JSON text and back. Saving captures them
 * from the scene, writes the text and stores it; loading parses the stored text and hands each
 * combination that still matches to the combiner. Ingredients are named by their index in the
 * board's object list, so both directions rely on that list keeping its order. The remembered list
 * lets a refresh name the same places without saving the board again.
 */
#include "game/persistence/running_state.h"

#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "game/board/element.h"
#include "game/crafting/element_combiner.h"
#include "game/settlement/light_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

using nlohmann::json;

constexpr const char* kBoardKey = "SaveGameData";

// The object list of the board the store holds, in its order; a removed object reads empty.
ProcessWide<std::vector<Ref<GameObject>>> storedBoardObjects{{}};

// Null entries are kept as empty references: leaving out a skipped object would shift every later
// place by one.
void RememberStoredBoard(const std::vector<const GameObject*>& objects) {
  std::vector<Ref<GameObject>>& list = storedBoardObjects.Get();
  list.clear();
  for (const GameObject* o : objects) list.emplace_back(const_cast<GameObject*>(o));
}

bool ReadFinite(const json& object, const char* name, float& out) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_number()) return false;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return true;
}

// On failure `out` may already hold the numbers before the bad one, so the caller has to throw it
// away, as ReadCombination does.
bool ReadInts(const json& object, const char* name, std::vector<int>& out) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_array()) return false;
  for (const json& v : *it) {
    if (!v.is_number_integer()) return false;
    const long long n = v.get<long long>();
    // Within these bounds the value fits an int, so the cast below cannot change it.
    if (n < 0 || n > 1'000'000'000) return false;
    out.push_back(static_cast<int>(n));
  }
  return true;
}

std::optional<RunningCombination> ReadCombination(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  RunningCombination c;
  auto recipe = entry.find("recipeIndex");
  if (recipe == entry.end() || !recipe->is_number_integer()) return std::nullopt;
  const long long index = recipe->get<long long>();
  if (index < 0 || index > 1'000'000) return std::nullopt;
  c.recipeIndex = static_cast<int>(index);
  // The restore walks `ingredients` and reads `kinds` with the same index, so lists of different
  // lengths are refused here. An empty list is refused too, as it would pass the restore's count
  // check with nothing to combine.
  if (!ReadFinite(entry, "elapsed", c.elapsed) || !ReadInts(entry, "ingredients", c.ingredients) ||
      !ReadInts(entry, "kinds", c.kinds) || c.ingredients.empty() || c.ingredients.size() != c.kinds.size())
    return std::nullopt;
  return c;
}

}  // namespace

std::string RunningStateToJson(const RunningState& state) {
  json root = json::object();
  if (state.hasClock) root["clock"] = {{"timeOfDay", state.timeOfDay}, {"timeToEat", state.timeToEat}};
  json combinations = json::array();
  for (const RunningCombination& c : state.combinations)
    combinations.push_back(
        {{"recipeIndex", c.recipeIndex}, {"elapsed", c.elapsed}, {"ingredients", c.ingredients}, {"kinds", c.kinds}});
  root["combinations"] = std::move(combinations);
  return root.dump();
}

std::optional<RunningState> ParseRunningState(const std::string& text) {
  // With the last argument false, bad JSON gives a discarded value instead of an exception.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  RunningState state;
  // The clock counts only when both numbers read. If timeOfDay is there but timeToEat is missing,
  // hasClock stays false and the restore leaves the scene's clock alone.
  if (auto clock = root.find("clock"); clock != root.end() && clock->is_object())
    state.hasClock = ReadFinite(*clock, "timeOfDay", state.timeOfDay) && ReadFinite(*clock, "timeToEat", state.timeToEat);
  if (auto list = root.find("combinations"); list != root.end() && list->is_array())
    for (const json& entry : *list)
      if (std::optional<RunningCombination> c = ReadCombination(entry)) state.combinations.push_back(std::move(*c));
  return state;
}

RunningState CaptureRunningState(const std::vector<const GameObject*>& savedObjects) {
  RunningState state;
  App& app = App::Current();
  if (const LightManager* light = app.FindObjectOfType<LightManager>()) {
    state.hasClock = true;
    state.timeOfDay = light->timeOfDay;
    state.timeToEat = light->timeToEat;
  }
  const ElementCombiner* combiner = ElementCombiner::Instance.Get();
  if (!combiner) return state;
  // Maps each object to its place: with the list A, B, C, a combination of C and A is stored as
  // ingredients 2, 0. Removed objects are null in a refresh and share one entry, which no
  // ingredient looks up.
  std::unordered_map<const GameObject*, int> place;
  for (size_t i = 0; i < savedObjects.size(); ++i) place.emplace(savedObjects[i], static_cast<int>(i));
  for (const auto& process : combiner->activeCombinations) {
    RunningCombination c{process->recipeIndex, process->elapsed, {}, {}};
    bool complete = true;
    for (const Ref<Element>& ref : process->ingredients) {
      const Element* e = ref.Get();
      auto it = e ? place.find(e->gameObject()) : place.end();
      if (it == place.end()) {
        complete = false;  // an ingredient the board save does not hold cannot come back
        break;
      }
      c.ingredients.push_back(it->second);
      c.kinds.push_back(e->elementIndex);
    }
    // A combination goes in whole or not at all, since the restore needs every ingredient.
    if (complete && !c.ingredients.empty()) state.combinations.push_back(std::move(c));
  }
  return state;
}

void RestoreRunningState(const RunningState& state, const std::vector<GameObject*>& restoredObjects) {
  App& app = App::Current();
  if (state.hasClock)
    if (LightManager* light = app.FindObjectOfType<LightManager>()) light->RestoreClock(state.timeOfDay, state.timeToEat);
  ElementCombiner* combiner = ElementCombiner::Instance.Get();
  if (!combiner) return;
  int dropped = 0;
  for (const RunningCombination& c : state.combinations) {
    std::vector<Element*> used;
    // Stops at the first ingredient that is out of range, skipped, being removed or of another
    // kind. With ingredients 2, 0 and a null at place 2, `used` stays empty, 0 differs from 2, and
    // the combination is dropped.
    for (size_t i = 0; i < c.ingredients.size(); ++i) {
      const size_t at = static_cast<size_t>(c.ingredients[i]);
      GameObject* object = at < restoredObjects.size() ? restoredObjects[at] : nullptr;
      Element* e = object && !object->IsRemoving() ? object->GetComponent<Element>() : nullptr;
      if (!e || e->elementIndex != c.kinds[i]) break;
      used.push_back(e);
    }
    if (used.size() != c.ingredients.size()) {
      ++dropped;
      continue;
    }
    combiner->ResumeCombinationProcess(used, c.recipeIndex, c.elapsed);
  }
  if (dropped > 0) Log::Warning("Saved running state: " + std::to_string(dropped) + " combinations no longer match the board.");
}

void StoreRunningState(const std::vector<const GameObject*>& savedObjects) {
  RememberStoredBoard(savedObjects);
  PlayerPrefs::SetString(kRunningStateKey, RunningStateToJson(CaptureRunningState(savedObjects)));
}

void RestoreStoredRunningState(const std::vector<GameObject*>& restoredObjects) {
  // Remembered before the key is checked, so a save without a running state still gives later
  // refreshes their list.
  RememberStoredBoard(std::vector<const GameObject*>(restoredObjects.begin(), restoredObjects.end()));
  // A save written before the running state existed simply starts the day and the work afresh.
  if (!PlayerPrefs::HasKey(kRunningStateKey)) return;
  if (std::optional<RunningState> state = ParseRunningState(PlayerPrefs::GetString(kRunningStateKey))) {
    RestoreRunningState(*state, restoredObjects);
  } else {
    Log::Warning("Saved running state is unreadable; the day and the work start afresh.");
  }
}

void RefreshStoredRunningState() {
  if (!PlayerPrefs::HasKey(kBoardKey)) return;
  // Removed objects go in as null to hold their places: in A, removed, C, the last is still 2, as
  // in the stored board.
  std::vector<const GameObject*> objects;
  for (const Ref<GameObject>& ref : storedBoardObjects.Get()) objects.push_back(ref.Get());
  PlayerPrefs::SetString(kRunningStateKey, RunningStateToJson(CaptureRunningState(objects)));
  PlayerPrefs::Save();
}

}  // namespace cb

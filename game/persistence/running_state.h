#pragma once
// What the board save leaves out but a player expects back after a load: the time of day (so the
// meal bar stands where it was) and the combinations at work (so working villagers go on working).
// It lives under a key of its own beside the board's, so saves written without it stay valid, and it
// names ingredients by their place in the board save's object list.
#include <optional>
#include <string>
#include <vector>

namespace cb {

class GameObject;

inline constexpr const char* kRunningStateKey = "SaveGameRunning";

struct RunningCombination {
  int recipeIndex = 0;
  float elapsed = 0.f;  // game seconds into the cycle
  std::vector<int> ingredients;  // places in the board save's object list
  std::vector<int> kinds;        // their element indexes, to tell a save that no longer matches
};

struct RunningState {
  bool hasClock = false;
  float timeOfDay = 0.f;
  float timeToEat = 0.f;
  std::vector<RunningCombination> combinations;
};

std::string RunningStateToJson(const RunningState& state);
// Never throws; empty for a text that is not a running state. Entries that are malformed are left out.
std::optional<RunningState> ParseRunningState(const std::string& text);

// The scene's clock and running combinations; `savedObjects` is the board save's object list in order.
RunningState CaptureRunningState(const std::vector<const GameObject*>& savedObjects);
// Puts the clock back and resumes each combination whose ingredients all came back as the same kinds.
// `restoredObjects[i]` is the copy made from the save's object i (null when it was skipped).
void RestoreRunningState(const RunningState& state, const std::vector<GameObject*>& restoredObjects);

// The board save's side: writes the running state of the board just saved (not flushed: the board
// save flushes both keys), and remembers that board's object list for the refreshes.
void StoreRunningState(const std::vector<const GameObject*>& savedObjects);
// The load's side: restores the stored running state onto the objects just restored, and remembers
// them as the stored board's object list. A save without the key (an older one) changes nothing.
void RestoreStoredRunningState(const std::vector<GameObject*>& restoredObjects);
// Between board saves the clock and the work move on while the board's list stands: rewrites the
// stored running state against the remembered list and flushes. Nothing without a stored board.
void RefreshStoredRunningState();

}  // namespace cb

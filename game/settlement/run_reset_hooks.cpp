/*
 * Puts a run's shared state back to its start, both in memory and in the stored preferences.
 */
#include "game/settlement/run_reset_hooks.h"

#include "game/chronicle/chronicle_store.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

void ResetRunProgress() {
  Human::count = 0;
  const auto& resetTasks = RunResetHooks::resetTasks.Get();
  // Warns both when no hook is set and when the hook reports failure; the reset goes on either
  // way.
  if (!resetTasks || !resetTasks()) Log::Warning("TaskManager instance not found! Cannot reset tasks.");
  if (const auto& resetIndex = RunResetHooks::resetBlueprintIndex.Get()) resetIndex();
  PlayerPrefs::SetInt("BlueprintNextIndex", 0);
  PlayerPrefs::SetInt("LoadGame", 0);
  PlayerPrefs::SetInt("Coins", 0);
  // The live day and its stored copy change together, as they do in LightManager::EndDay.
  GameManager::day = 1;
  PlayerPrefs::SetInt("Day", 1);
  // The run's record and its seed go with the run.
  ForgetChronicle();
}

}  // namespace cb

/*
 * Refreshes the stored running state after enough game time or when the day changes; at speed 2,
 * five game seconds take 2.5 of frame time.
 */
#include "game/persistence/running_state_keeper.h"

#include "game/persistence/running_state.h"
#include "game/settlement/game_manager.h"
#include "platform/core/time.h"

namespace cb {

void RunningStateKeeper::OnUpdate() {
  sinceRefresh_ += Time::deltaTime * GameManager::gameSpeed.Get();
  const int day = GameManager::day.Get();
  // The starting -1 keeps the first update from counting as a new day.
  const bool newDay = dayStored_ >= 0 && day != dayStored_;
  dayStored_ = day;
  if (!newDay && sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0.f;
  RefreshStoredRunningState();
}

}  // namespace cb

#include "game/persistence/running_state_keeper.h"

#include "game/persistence/running_state.h"
#include "game/settlement/game_manager.h"
#include "platform/core/time.h"

namespace cb {

void RunningStateKeeper::OnUpdate() {
  sinceRefresh_ += Time::deltaTime * GameManager::gameSpeed.Get();
  if (sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0.f;
  RefreshStoredRunningState();
}

}  // namespace cb

#include "game/persistence/store_trouble_notice.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

void StoreTroubleNotice::OnUpdate() {
  if (shownThisRun.Get()) return;
  const std::string problem = PlayerPrefs::Store().PersistenceProblem();
  if (problem.empty()) return;
  shownThisRun = true;
  Log::Warning("Telling the player that progress is not being kept: " + problem);
  if (panel) panel->SetActive(true);
}

void StoreTroubleNotice::Dismiss() {
  if (panel) panel->SetActive(false);
}

}  // namespace cb

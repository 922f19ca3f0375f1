#include "game/persistence/store_trouble_notice.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

void StoreTroubleNotice::OnUpdate() {
  if (shownThisRun.Get()) return;
  // Counted as told only once a frame has drawn it: a scene left in the frame the trouble began
  // (the menu's load action) hands the notice to the next scene.
  if (showing_) {
    shownThisRun = true;
    return;
  }
  const std::string problem = PlayerPrefs::Store().PersistenceProblem();
  if (problem.empty()) return;
  showing_ = true;
  Log::Warning("Telling the player that progress is not being kept: " + problem);
  if (panel) panel->SetActive(true);
}

void StoreTroubleNotice::Dismiss() {
  if (panel) panel->SetActive(false);
}

}  // namespace cb

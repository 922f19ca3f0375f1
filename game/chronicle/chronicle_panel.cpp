/*
 * Shows the run's charts on a panel that is redrawn each time it is enabled. Open and Close just
 * click and switch the object; the drawing happens in OnEnable, which the language callback also
 * calls.
 */
#include "game/chronicle/chronicle_panel.h"

#include "game/chronicle/chronicle_keeper.h"
#include "game/chronicle/run_summary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace cb {

void ChronicleView::Open() {
  PlayClick();
  gameObject()->SetActive(true);
}

void ChronicleView::Close() {
  PlayClick();
  gameObject()->SetActive(false);
}

void ChronicleView::OnCreate() {
  languageSubscription_.Follow([self = Ref<ChronicleView>(this)] {
    // A hidden panel can skip this, since opening it draws afresh.
    if (self && self->gameObject()->ActiveInHierarchy()) self->OnEnable();
  });
}

void ChronicleView::OnEnable() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  if (!keeper) return;
  // One snapshot feeds header and charts, so their figures agree.
  const Chronicle now = keeper->Snapshot();
  if (headerText) headerText->SetText(SeedText(now) + "    " + RunSummaryLine(now));
  DrawRunCharts(areas, now);
}

// Escape resumes the game from under the panel; the panel goes with the pause menu.
void ChronicleView::OnUpdate() {
  if (pauseMenuUI && !pauseMenuUI->activeSelf()) gameObject()->SetActive(false);
}

void ChronicleView::PlayClick() {
  if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
}

}  // namespace cb

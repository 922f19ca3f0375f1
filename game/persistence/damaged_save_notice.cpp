/*
 * Waits for the save manager to hold a damaged save, then opens a panel and stops game time. Both
 * choices end in Close, which hides the panel and sets the time scale back to 1.
 */
#include "game/persistence/damaged_save_notice.h"

#include "game/persistence/save_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace cb {

void DamagedSaveNotice::OnUpdate() {
  if (showing_ || !SaveManager::instance || !SaveManager::instance->HoldingDamagedSave()) return;
  showing_ = true;
  const bool backup = SaveManager::instance->HasGoodBackup();
  if (restoreButton) restoreButton->SetActive(backup);
  if (withBackupText) withBackupText->SetActive(backup);
  if (withoutBackupText) withoutBackupText->SetActive(!backup);
  if (panel) panel->SetActive(true);
  // Nothing happens on the fresh board while the player reads.
  Time::timeScale = 0.f;
}

void DamagedSaveNotice::GoBackToLastGoodSave() {
  // A failed restore leaves the panel open and time stopped, so the player can still start fresh.
  if (SaveManager::instance && SaveManager::instance->RestoreLastGoodSave()) Close();
}

void DamagedSaveNotice::StartFresh() {
  if (SaveManager::instance) SaveManager::instance->StartFreshKeepingDamagedCopy();
  Close();
}

void DamagedSaveNotice::Close() {
  if (panel) panel->SetActive(false);
  Time::timeScale = 1.f;
}

}  // namespace cb

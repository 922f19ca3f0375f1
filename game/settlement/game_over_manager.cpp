/*
 * Ends a lost run. When the last villager is gone it raises the panel and stops time; the panel's
 * button then erases the save, resets the run's progress and loads the menu scene. The time scale
 * outlives the panel, so the button path sets it back to 1 before leaving.
 */
#include "game/settlement/game_over_manager.h"

#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/hunger_screen_manager.h"
#include "game/persistence/kept_settings.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"

namespace cb {

void GameOverManager::OnStart() {
  if (gameOverPanel) gameOverPanel->SetActive(false);
}

void GameOverManager::OnLastVillagerDied() {
  // ResumeGame finds the count at 0 and raises its own game-over panel, so acting here as well
  // would announce the loss twice.
  if (HungerScreenManager::Instance && HungerScreenManager::Instance->IsHungerPanelShown()) return;
  if (!gameOverPanel || gameOverPanel->activeSelf()) return;
  gameOverPanel->SetActive(true);
  PublisherService::Layer().ShowInterstitial();
  // Nothing is left to play for; the board stands still behind the panel.
  Time::timeScale = 0.f;
}

void GameOverManager::OnReturnToMenuButton() {
  if (PlayerPrefs::HasKey("SaveGameData"))
    EraseStoredGameKeepingSettings();
  else
    Log::Info("No save file found to delete. Continuing anyway.");
  ResetRunProgress();
  // Comes after the reset, which writes its counters without flushing them.
  PlayerPrefs::Save();
  Time::timeScale = 1.f;
  App::Current().LoadScene(menuSceneName);
}

}  // namespace cb

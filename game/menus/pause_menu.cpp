/*
 * Switches the game between running and paused through the global time scale and shows the menu
 * and settings panels to match. isPaused decides what the next toggle does, so PauseGame and
 * ResumeGame change it together with the time scale. Unset panels and sounds are skipped.
 */
#include "game/menus/pause_menu.h"

#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/system_browser.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/publisher/publisher_service.h"

namespace cb {

void PauseMenu::OnCreate() { gameManager = FindObjectOfType<GameManager>(); }

void PauseMenu::OnStart() {
  // Both panels start hidden, whatever state the scene gave them.
  if (pauseMenuUI) pauseMenuUI->SetActive(false);
  if (settingsPanel) settingsPanel->SetActive(false);
}

// Updates run whatever the time scale, so Escape also resumes.
void PauseMenu::OnUpdate() {
  if (Input::GetKeyDown(Key::Escape)) TogglePause();
}

void PauseMenu::TogglePause() {
  if (isPaused)
    ResumeGame();
  else
    PauseGame();
}

void PauseMenu::PauseGame() {
  if (pauseMenuUI) pauseMenuUI->SetActive(true);
  // The card can still be hidden from the last pause: resuming with the settings open closes them
  // without showing it again.
  ShowMenuCard(true);
  Time::timeScale = 0.f;
  isPaused = true;
  PlayClickSound();
  PublisherService::Layer().ShowInterstitial();
}

void PauseMenu::ResumeGame() {
  if (pauseMenuUI) pauseMenuUI->SetActive(false);
  Time::timeScale = 1.f;
  isPaused = false;
  // Escape can resume while the settings are open, so they are closed here as well.
  if (settingsPanel) settingsPanel->SetActive(false);
  PlayClickSound();
  PublisherService::Layer().ShowInterstitial();
}

void PauseMenu::OpenSettings() {
  if (settingsPanel) settingsPanel->SetActive(true);
  ShowMenuCard(false);
  PlayClickSound();
}

void PauseMenu::CloseSettings() {
  if (settingsPanel) settingsPanel->SetActive(false);
  ShowMenuCard(true);
  PlayClickSound();
}

// Nothing is saved here: the automatic saves already hold the board.
void PauseMenu::LoadMainMenu() {
  PlayClickSound();
  // The time scale is global and is not tied to this scene, so it is restored before the menu is
  // loaded.
  Time::timeScale = 1.f;
  if (gameManager)
    gameManager->UpdateFoodText();
  else
    Log::Warning("PauseMenu: no GameManager in the scene.");
  App::Current().LoadScene(mainMenuSceneName);
  PublisherService::Layer().ShowInterstitial();
}

void PauseMenu::ShowMenuCard(bool shown) {
  if (GameObject* card = menuCard.Get()) card->SetActive(shown);
}

void PauseMenu::PlayClickSound() {
  if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
}

void PauseMenu::OnHover() {
  if (audioSource && hoverSound) audioSource->PlayOneShot(hoverSound);
}

void PauseMenu::Wishlist() { OpenInSystemBrowser(storePageUrl); }

}  // namespace cb

#include "game/menus/menu_manager.h"

#include "game/chronicle/run_seed.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "game/persistence/kept_settings.h"
#include "game/settlement/run_reset_hooks.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/system_browser.h"
#include "platform/core/time.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"

namespace cb {

void MenuManager::OnStart() {
  // A lost game can come back here through the plain menu button with time still stopped; the
  // menu itself never pauses, and the game it starts must run.
  Time::timeScale = 1.f;
  audioSource = gameObject()->GetComponent<AudioSource>();
  if (loadGameButton) loadGameButton->SetActive(PlayerPrefs::HasKey("SaveGameData"));
  if (settingsPanel) settingsPanel->SetActive(false);
  if (newGameConfirmation) newGameConfirmation->SetActive(false);
}

void MenuManager::PlayClickSound() {
  if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
}

void MenuManager::OnHover() {
  if (audioSource && hoverSound) audioSource->PlayOneShot(hoverSound);
}

void MenuManager::NewGame() {
  PlayClickSound();
  // One click must never lose a saved game.
  if (newGameConfirmation && PlayerPrefs::HasKey("SaveGameData")) {
    newGameConfirmation->SetActive(true);
    return;
  }
  StartNewGame();
}

void MenuManager::ConfirmNewGame() {
  PlayClickSound();
  if (newGameConfirmation) newGameConfirmation->SetActive(false);
  StartNewGame();
}

void MenuManager::CancelNewGame() {
  PlayClickSound();
  if (newGameConfirmation) newGameConfirmation->SetActive(false);
  // A seed typed for the game the player just declined must not seed a later, plain new game.
  RunSeed::pending = std::nullopt;
}

void MenuManager::StartNewGame() {
  EraseStoredGameKeepingSettings();
  ResetRunProgress();
  PlayerPrefs::SetInt("FinishedEatTutorial", 0);
  PlayerPrefs::SetInt("FinishedSpeedTutorial", 0);
  PlayerPrefs::SetInt("FinishedBlueprintTutorial", 0);
  PlayerPrefs::Save();
  Log::Info("Loading scene: " + startingSceneName);
  App::Current().LoadScene(startingSceneName);
  PublisherService::Layer().ShowInterstitial();
}

void MenuManager::LoadGame() {
  PlayClickSound();
  Human::count = 0;
  if (PlayerPrefs::HasKey("SaveGameData")) {
    PlayerPrefs::SetInt("LoadGame", 1);
    PlayerPrefs::Save();
    Log::Info("LoadGame flag set. Loading scene: " + loadGameSceneName);
    App::Current().LoadScene(loadGameSceneName);
  }
  PublisherService::Layer().ShowInterstitial();
}

void MenuManager::OpenSettingsPanel() {
  PlayClickSound();
  if (settingsPanel) settingsPanel->SetActive(true);
}

void MenuManager::CloseSettingsPanel() {
  PlayClickSound();
  if (settingsPanel) settingsPanel->SetActive(false);
}

void MenuManager::QuitGame() {
  PlayClickSound();
  Log::Info("Quitting game.");
  App::Current().Quit();
}

void MenuManager::Wishlist() { OpenInSystemBrowser(storePageUrl); }

}  // namespace cb

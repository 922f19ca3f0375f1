#pragma once
// The game scene's pause menu, opened with Escape or its button: resume, settings, back to the
// main menu, the store page. It stops the game through the global time scale.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameManager;
class GameObject;
struct AudioClip;

class PauseMenu : public Behaviour<PauseMenu> {
 public:
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> hoverSound;
  std::shared_ptr<AudioClip> clickSound;
  Ref<GameObject> pauseMenuUI;
  Ref<GameObject> settingsPanel;
  // The menu's card, under the settings panel: hidden while the settings are open, so nothing of it
  // shows around their edges. May be absent.
  Ref<GameObject> menuCard;
  std::string mainMenuSceneName = "Menu";
  bool isPaused = false;
  Ref<GameManager> gameManager;  // found at creation
  std::string storePageUrl;      // a build setting, supplied by the scene

  void TogglePause();
  void PauseGame();
  void ResumeGame();
  void OpenSettings();
  void CloseSettings();
  void LoadMainMenu();
  void OnHover();
  void Wishlist();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayClickSound();
  void ShowMenuCard(bool shown);
};

}  // namespace cb

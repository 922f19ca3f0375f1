#pragma once
// The main menu: new game (wipes the stored run, after asking when a saved game exists), load game
// (only with a save), the settings panel, quit and the store page. The scene binds its buttons to
// these operations.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class AudioSource;
class GameObject;
struct AudioClip;

class MenuManager : public Behaviour<MenuManager> {
 public:
  std::shared_ptr<AudioClip> hoverSound;
  std::shared_ptr<AudioClip> clickSound;
  Ref<GameObject> loadGameButton;  // shown only when a save exists
  Ref<GameObject> settingsPanel;
  // Asks before a new game replaces a saved one; without it a new game starts at once.
  Ref<GameObject> newGameConfirmation;
  std::string startingSceneName = "CityBuilder";
  std::string loadGameSceneName = "CityBuilder";
  Ref<AudioSource> audioSource;    // taken from the manager's own object at start
  std::string storePageUrl;        // a build setting, supplied by the scene

  void OnHover();
  void NewGame();
  void ConfirmNewGame();
  void CancelNewGame();
  void LoadGame();
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void QuitGame();
  void Wishlist();

  void OnStart() override;

 private:
  void PlayClickSound();
  void StartNewGame();
};

}  // namespace cb

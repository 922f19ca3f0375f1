#pragma once
// Owner of the game-over panel and its way back to the menu, which wipes the lost run.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class GameOverManager : public Behaviour<GameOverManager> {
 public:
  Ref<GameObject> gameOverPanel;  // carries the button bound to OnReturnToMenuButton
  std::string menuSceneName = "Menu";

  void OnReturnToMenuButton();

  // The removal of a villager that died left nobody. A feeding leaves that news to the hunger
  // screen's resume; any other death ends the game here.
  void OnLastVillagerDied();

  void OnStart() override;
};

}  // namespace cb

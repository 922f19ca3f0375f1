#pragma once
// The simple pause panel: an interstitial, then the game stops until continue; or a reload: the
// scene at build position 1 (the game scene) from the stored game.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class G_Pause : public Behaviour<G_Pause> {
 public:
  Ref<GameObject> pausePanel;

  void Pause();
  // Continue: it does not end the application.
  void ExitGame();
  // Reloads the game scene from the stored game, when there is one. Leaves the time scale as it
  // is; the scene loaded decides.
  void Menu();
};

}  // namespace cb

#pragma once
// The screen at every feeding: stops the game, tells how many went hungry and starved, and on
// resume either goes on or shows the game-over panel.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;
class Text;
class Button;
class AudioSource;
struct AudioClip;

class HungerScreenManager : public Behaviour<HungerScreenManager> {
 public:
  static inline Ref<HungerScreenManager> Instance;

  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> hungerSound;
  std::shared_ptr<AudioClip> gameOverSound;
  Ref<GameObject> hungerScreenPanel;
  Ref<Text> titleText;
  Ref<Text> outcomeText;
  Ref<Button> resumeButton;  // the scene binds its press to ResumeGame
  Ref<GameObject> gameOverPanel;
  // Under the outcome at a game's first meal only: how the meal works; may be absent.
  Ref<GameObject> firstMealExplanation;

  void ShowHungerScreen(int hungryCount, int deadCount);
  void ResumeGame();

  bool IsHungerPanelShown() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  void PlayOnce(const std::shared_ptr<AudioClip>& clip);
  void ShowTexts();
  int shownHungry_ = 0;
  int shownDead_ = 0;
  bool shownOnce_ = false;
  LanguageSubscription languageSubscription_;  // rewrites the panel's texts
};

// "3 村民饿了." and so on, with the starved on a second line; in English "3 villagers went hungry.".
std::string HungerOutcomeText(int hungryCount, int deadCount);

}  // namespace cb

/*
 * Runs the pause around a meal. ShowHungerScreen stops time, picks the hunger or the game-over
 * panel by the number of living villagers, and keeps the two counts so that the texts can be
 * rebuilt when the language changes. ResumeGame closes the panel, counts the villagers again and
 * either restarts time or ends the game.
 */
#include "game/settlement/hunger_screen_manager.h"

#include <string>

#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/publisher/publisher_service.h"
#include "platform/ui/text.h"

namespace cb {

namespace {

// "1 villager", "2 villagers".
std::string Villagers(int count) { return std::to_string(count) + (count == 1 ? " villager" : " villagers"); }

}  // namespace

std::string HungerOutcomeText(int hungryCount, int deadCount) {
  // With 3 hungry and 1 dead the English text is "3 villagers went hungry." and, on a second line,
  // "1 villager starved to death...". A count of 0 or less hungry reads as everyone fed.
  std::string text = hungryCount <= 0 ? Shown("每个人都吃饱了.", "Everyone has eaten.")
                                      : Shown(std::to_string(hungryCount) + " 村民饿了.",
                                              Villagers(hungryCount) + " went hungry.");
  if (deadCount > 0)
    text += "\n" + Shown(std::to_string(deadCount) + " 村民因饥饿而死...", Villagers(deadCount) + " starved to death...");
  return text;
}

void HungerScreenManager::OnCreate() {
  // The first instance keeps the place; a later one has its whole game object removed, though its
  // panel is still hidden below.
  if (!Instance)
    Instance = this;
  else
    Remove(gameObject());
  if (hungerScreenPanel) hungerScreenPanel->SetActive(false);
}

void HungerScreenManager::OnStart() {
  if (gameOverPanel) gameOverPanel->SetActive(false);
  // Before the first meal there are no counts to report, so a language change leaves the texts
  // alone until shownOnce_ is set.
  languageSubscription_.Follow([self = Ref<HungerScreenManager>(this)] {
    if (self && self->shownOnce_) self->ShowTexts();
  });
}

void HungerScreenManager::ShowTexts() {
  if (titleText) titleText->SetText(Shown("到时间吃饭了!", "Time to eat!"));
  if (outcomeText) outcomeText->SetText(HungerOutcomeText(shownHungry_, shownDead_));
}

bool HungerScreenManager::IsHungerPanelShown() const {
  return hungerScreenPanel && hungerScreenPanel->activeSelf();
}

void HungerScreenManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
  // Looked up on first use when the scene left it unset, and tried again at each sound until it is
  // found.
  if (!audioSource)
    if (GameObject* managers = FindObject("Managers")) audioSource = managers->GetComponent<AudioSource>();
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void HungerScreenManager::ShowHungerScreen(int hungryCount, int deadCount) {
  PlayOnce(hungerSound);
  Time::timeScale = 0.f;
  if (Human::count >= 1) {
    if (hungerScreenPanel) hungerScreenPanel->SetActive(true);
    PublisherService::Layer().ShowInterstitial();
  } else if (gameOverPanel && !gameOverPanel->activeSelf()) {
    // Nobody is left to feed (the last villager fell some other way): rather than a frozen board
    // with no panel, the game is over and the player can leave.
    PlayOnce(gameOverSound);
    gameOverPanel->SetActive(true);
    PublisherService::Layer().ShowInterstitial();
  }
  // Stored before ShowTexts, which reads these fields rather than the arguments.
  shownHungry_ = hungryCount;
  shownDead_ = deadCount;
  shownOnce_ = true;
  ShowTexts();
  // The day has just moved on: day 2 means this was the game's first meal.
  if (firstMealExplanation) firstMealExplanation->SetActive(GameManager::day == 2);
}

void HungerScreenManager::ResumeGame() {
  // Read now and not taken from the meal, so villagers who died while the panel was up count too.
  // At 0 the time scale stays at the 0 that ShowHungerScreen set, and the board remains still
  // behind the game-over panel.
  const int villagers = Human::count;
  if (hungerScreenPanel) hungerScreenPanel->SetActive(false);
  if (villagers > 0) {
    PublisherService::Layer().ShowInterstitial();
    Time::timeScale = 1.f;
  } else {
    PlayOnce(gameOverSound);
    if (gameOverPanel) gameOverPanel->SetActive(true);
    PublisherService::Layer().ShowInterstitial();
  }
}

}  // namespace cb

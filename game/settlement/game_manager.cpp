/*
 * Runs the settlement's counters and their labels during a game scene. OnCreate wires the rewards,
 * OnStart loads day and coins and fills the labels, and OnUpdate polls the speed keys and the drag
 * tutorial. Registering or withdrawing food changes berryList and totalBerryFeedPower together,
 * then goes through UpdateFoodText, which also refreshes the meal forecast and the eat tutorial.
 */
#include "game/settlement/game_manager.h"

#include <string>

#include "game/creatures/human.h"
#include "game/settlement/meal_forecast.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/store/bounded_read.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace cb {

void GameManager::OnCreate() { WireRewards(); }

void GameManager::OnStart() {
  MuteSFXTemporarily();
  day = ReadBoundedInt("Day", 1, 1, kMostDays);
  SetDayText(day);
  coins = ReadBoundedInt("Coins", 0, 0, kMostCoins);
  if (coinsText) coinsText->SetText(std::to_string(coins));
  RestoreTutorials();
  UpdateFoodText();
  // gameSpeed is process-wide and outlives the scene, so a speed left from an earlier run is reset
  // here.
  gameSpeed = 1.f;
  ShowSpeedFace(1);
  ChangeOverlays(1);
  ShowOrHideDragTutorial();
  // The handler tests its Ref, so a language switch after the manager is gone does nothing.
  languageSubscription_.Follow([self = Ref<GameManager>(this)] {
    if (self) self->SetDayText(self->day);
  });
}

void GameManager::OnUpdate() {
  HandleSpeedKeys();
  WatchDragTutorial();
}

void GameManager::AddCoins(int amount) {
  coins += amount;
  // The event carries the change, not the new total.
  events.coinsChanged.Raise(amount);
  if (coinsText) coinsText->SetText(std::to_string(coins));
  PlayerPrefs::SetInt("Coins", coins);
  PlayerPrefs::Save();
}

void GameManager::AddBerries(int amount, GameObject* berryGO) {
  if (amount <= 0) return;
  berryList.Add(Ref<GameObject>(berryGO), amount);
  totalBerryFeedPower += amount;
  events.foodAdded.Raise(amount);
  UpdateFoodText();
}

// Needs a negative amount and isRemoval true; other calls are ignored. If -3 is asked and the
// piece has 2 units listed, the total falls by 2. A piece already eaten up gives 0 and raises no
// event.
void GameManager::AddBerries(int amount, GameObject* berryGO, bool isRemoval) {
  if (amount >= 0 || !isRemoval) return;
  const int taken = berryList.Withdraw(Ref<GameObject>(berryGO), -amount);
  totalBerryFeedPower -= taken;
  if (taken > 0) events.foodWithdrawn.Raise(taken);
  UpdateFoodText();
}

// These units belong to no entry, so a meal or a withdrawal cannot take them from berryList.
void GameManager::AddBerries(int amount) {
  totalBerryFeedPower += amount;
  UpdateFoodText();
}

void GameManager::AddPeople(Human* human) {
  humans.push_back(human);
  events.villagerJoined.Raise();
}

// Shows stock against one day's need at 2 units a head, as in FeedPeople: 5 units and a count of 3
// read "5/6".
void GameManager::UpdateFoodText() {
  if (berryText)
    berryText->SetText(std::to_string(totalBerryFeedPower) + "/" + std::to_string(2 * Human::count.Get()));
  ShowMealForecast();
  CheckEatTutorial();
}

void GameManager::ShowMealForecast() {
  Text* label = mealForecastText.Get();
  if (!label) return;
  const MealForecast forecast = ForecastMeal(*this);
  ShownText text = MealForecastText(forecast);
  // The label follows a language switch between two changes of the food.
  if (auto* shown = label->gameObject()->GetComponent<LocalizedText>())
    shown->Set(std::move(text));
  else
    label->SetText(text.Current());
  // Reddish when the forecast leaves someone hungry, greenish otherwise.
  label->color = forecast.hungry > 0 ? glm::vec4(1.f, 0.55f, 0.45f, 1.f) : glm::vec4(0.7f, 0.92f, 0.6f, 1.f);
}

void GameManager::SetDayText(int d) {
  if (dayText) dayText->SetText(Shown("第" + std::to_string(d) + "天", "Day " + std::to_string(d)));
}

void GameManager::GameOverMM() {
  PlayOnce(clickSound);
  App::Current().LoadScene("Menu");
}

void GameManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace cb

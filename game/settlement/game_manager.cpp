#include "game/settlement/game_manager.h"

#include <string>

#include "game/creatures/human.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {

void GameManager::OnCreate() { WireRewards(); }

void GameManager::OnStart() {
  MuteSFXTemporarily();
  day = PlayerPrefs::GetInt("Day", 1);
  SetDayText(day);
  coins = PlayerPrefs::GetInt("Coins", 0);
  if (coinsText) coinsText->SetText(std::to_string(coins));
  RestoreTutorials();
  UpdateFoodText();
  gameSpeed = 1.f;
  ShowSpeedFace(1);
  ChangeOverlays(1);
  ShowOrHideDragTutorial();
  languageSubscription_.Follow([self = Ref<GameManager>(this)] {
    if (self) self->SetDayText(self->day);
  });
}

void GameManager::AddCoins(int amount) {
  coins += amount;
  if (coinsText) coinsText->SetText(std::to_string(coins));
  PlayerPrefs::SetInt("Coins", coins);
  PlayerPrefs::Save();
}

void GameManager::AddBerries(int amount, GameObject* berryGO) {
  if (amount <= 0) return;
  berryList.push_back({berryGO, amount});
  totalBerryFeedPower += amount;
  UpdateFoodText();
}

void GameManager::AddBerries(int amount, GameObject* berryGO, bool isRemoval) {
  if (amount >= 0 || !isRemoval) return;
  int remainder = -amount;
  Ref<GameObject> target(berryGO);
  size_t i = 0;
  while (i < berryList.size()) {
    BerryItem& item = berryList[i];
    if (!(item.berryGO == target)) {
      ++i;
      continue;
    }
    if (remainder < item.feedPower) {
      item.feedPower -= remainder;
      totalBerryFeedPower -= remainder;
      break;
    }
    const int taken = item.feedPower;
    totalBerryFeedPower -= taken;
    berryList.erase(berryList.begin() + static_cast<std::ptrdiff_t>(i));
    remainder -= taken;
    if (remainder < 1) break;
  }
  UpdateFoodText();
}

void GameManager::AddBerries(int amount) {
  totalBerryFeedPower += amount;
  UpdateFoodText();
}

void GameManager::AddPeople(Human* human) { humans.push_back(human); }

void GameManager::UpdateFoodText() {
  if (berryText)
    berryText->SetText(std::to_string(totalBerryFeedPower) + "/" + std::to_string(2 * Human::count.Get()));
  CheckEatTutorial();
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

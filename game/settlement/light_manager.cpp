#include "game/settlement/light_manager.h"

#include <algorithm>
#include <cmath>

#include "game/settlement/game_manager.h"
#include "game/settlement/hunger_screen_manager.h"
#include "game/settlement/light_preset.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/light.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/slider.h"

namespace cb {

float DaylightIntensity(float timePercent) {
  const float half = LightManager::kDayLength / 2.f;
  return std::clamp(1.f - std::fabs(timePercent * LightManager::kDayLength - half) / half, 0.f, 1.f);
}

void LightManager::OnStart() {
  if (GameObject* manager = FindObject("Manager")) gameManager = manager->GetComponent<GameManager>();
  // A new game begins the day here; a loaded one goes on from its saved clock.
  if (clockRestored_) return;
  timeOfDay = kStartTimeOfDay;
  timeToEat = kEatReset;
}

void LightManager::RestoreClock(float savedTimeOfDay, float savedTimeToEat) {
  timeOfDay = std::fmod(std::max(0.f, savedTimeOfDay), kDayLength);
  // A clock saved on the feeding frame still feeds once, at once.
  timeToEat = std::clamp(savedTimeToEat, kEatReset, kEatThreshold);
  clockRestored_ = true;
  if (feedingSlider) feedingSlider->SetValue(timeToEat);
}

void LightManager::OnUpdate() {
  if (!preset) return;
  const float step = Time::deltaTime * GameManager::gameSpeed.Get();
  timeOfDay += step;
  timeToEat += step;
  if (feedingSlider) feedingSlider->SetValue(timeToEat);
  timeOfDay = std::fmod(timeOfDay, kDayLength);
  if (timeToEat >= kEatThreshold) EndDay();
  UpdateLighting(timeOfDay / kDayLength);
}

void LightManager::EndDay() {
  GameManager::day = GameManager::day + 1;
  PlayerPrefs::SetInt("Day", GameManager::day);
  PlayerPrefs::Save();
  std::pair<int, int> outcome{0, 0};
  if (gameManager) outcome = gameManager->FeedPeople();
  if (HungerScreenManager::Instance) HungerScreenManager::Instance->ShowHungerScreen(outcome.first, outcome.second);
  // The overshoot is dropped here but kept by timeOfDay, so feedings drift later in the light.
  timeToEat = kEatReset;
}

void LightManager::UpdateLighting(float timePercent) {
  if (!directionalLight) return;
  const float intensity = DaylightIntensity(timePercent);
  directionalLight->intensity = intensity;
  if (gameManager) gameManager->UpdateOverlayOpacity(intensity);
}

}  // namespace cb

#pragma once
// The day clock and the sun. A day is 120 units of game time; when it ends the day number goes up,
// the villagers are fed and the hunger screen reports it.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Slider;
class Light;
class GameManager;
struct LightPreset;

class LightManager : public Behaviour<LightManager> {
 public:
  static constexpr float kDayLength = 120.f;
  static constexpr float kStartTimeOfDay = 50.f;
  static constexpr float kEatReset = -70.f;
  static constexpr float kEatThreshold = 50.f;

  Ref<Slider> feedingSlider;
  Ref<Light> directionalLight;
  // Without a preset the whole frame step is off: no clock, no lighting.
  std::shared_ptr<const LightPreset> preset;
  float timeOfDay = kStartTimeOfDay;
  Ref<GameManager> gameManager;
  float timeToEat = kEatReset;

  // Sun brightness for a fraction of the lighting day, and the speed tints with it.
  void UpdateLighting(float timePercent);
  // The clock of a loaded game; the scene's start then keeps it instead of starting the day over.
  void RestoreClock(float savedTimeOfDay, float savedTimeToEat);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void EndDay();
  bool clockRestored_ = false;
};

// 0 at the start and end of the day, 1 at its middle.
float DaylightIntensity(float timePercent);

}  // namespace cb

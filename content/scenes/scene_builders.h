#pragma once
// The scene builders and the interface objects the game scene's managers are wired to.
#include "platform/core/ref.h"

namespace cb {

class Button;
class GameObject;
class Scene;
class Slider;
class Text;

struct CityBuilderInterface {
  Text* dayText = nullptr;
  Text* coinsText = nullptr;
  Text* berryText = nullptr;
  Text* peopleText = nullptr;
  Button* speedButton = nullptr;
  Button* menuButton = nullptr;
  Slider* feedingSlider = nullptr;
  GameObject* freezeOverlay = nullptr;
  GameObject* speedOverlay = nullptr;
  GameObject* eatTutorial = nullptr;
  GameObject* speedTutorial = nullptr;
  GameObject* saleTutorial = nullptr;
  GameObject* dragTutorial = nullptr;
  GameObject* hungerPanel = nullptr;
  Text* hungerTitle = nullptr;
  Text* hungerOutcome = nullptr;
  Button* resumeButton = nullptr;
  GameObject* gameOverPanel = nullptr;
  Button* gameOverMenuButton = nullptr;
};

void BuildMenuScene(Scene& scene);
void BuildCityBuilderScene(Scene& scene);
CityBuilderInterface BuildCityBuilderInterface(Scene& scene);

}  // namespace cb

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
  Text* speedCaption = nullptr;
  Button* menuButton = nullptr;
  Text* mealForecastText = nullptr;
  Button* idleButton = nullptr;
  Text* idleCountText = nullptr;
  GameObject* tutorialSlot = nullptr;  // the tutorials' one place on screen
  Button* tutorialNextButton = nullptr;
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
  GameObject* firstMealExplanation = nullptr;
  GameObject* mealChartSlot = nullptr;  // the meal card's row for a chart, hidden while empty
  Button* resumeButton = nullptr;
  GameObject* gameOverPanel = nullptr;
  Button* gameOverMenuButton = nullptr;
  GameObject* canvas = nullptr;
  GameObject* popups = nullptr;
};

class AudioSource;
class ContentService;
class GameManager;

// What the game scene's builder hands to each subsystem's part of the scene.
struct CityBuilderParts {
  Scene& scene;
  ContentService* content;  // may be null in tests
  CityBuilderInterface& ui;
  GameManager* manager;
  AudioSource* sfx;         // the shared source on "Managers"
  GameObject* canvas;       // the main screen canvas (sorting order 0)
  GameObject* popups;       // the canvas above everything (sorting order 10)
};

// Subsystems add their own objects to the game scene through functions like these, each in its own
// file under content/scenes/, called at the end of BuildCityBuilderScene.
void AddGoalsToCityBuilder(CityBuilderParts& parts);

void AddMenusToCityBuilder(CityBuilderParts& parts);
// The save manager, for every scene that may be the first of a run; see save_scene_part.cpp.
GameObject* CreateSaveManager(Scene& scene, const ContentService* content);
void AddSaveToCityBuilder(CityBuilderParts& parts);
// The camera's pan and zoom controls and the item shop.
void AddCameraToCityBuilder(CityBuilderParts& parts);

void AddCreaturesToCityBuilder(CityBuilderParts& parts);
// The recipe preview by the pointer and the blueprint panel's count of unknown recipes; after the
// goals, whose panel it adds to.
void AddRecipeHelpToCityBuilder(CityBuilderParts& parts);
// The tutorials one at a time, and the idle villagers' marks and button (after the shop, whose
// tutorial joins the others).
void AddTutorialsToCityBuilder(CityBuilderParts& parts);
void AddIdleVillagersToCityBuilder(CityBuilderParts& parts);
// The run's chronicle: its keeper, the meal chart, the game-over summary, the pause menu's seed and
// chronicle panel. Call it after the pause menus.
void AddChronicleToCityBuilder(CityBuilderParts& parts);

class MenuManager;
class UiKit;
// The menu's new game from a typed seed.
void AddSeedEntryToMenu(UiKit& kit, GameObject* canvas, GameObject* popups, MenuManager* menu);
// The puffs', sales' and finished recipes' feedback.
void AddEffectsToCityBuilder(CityBuilderParts& parts);
// The hover sound on every button of the scene not bound to one yet (after every part).
void BindHoverSoundToButtons(Scene& scene, GameManager* manager);

void BuildMenuScene(Scene& scene);
void BuildCityBuilderScene(Scene& scene);
CityBuilderInterface BuildCityBuilderInterface(Scene& scene);

}  // namespace cb

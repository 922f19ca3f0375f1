// The game scene: the board (floor, volcano, starting elements), its camera and sun, the managers,
// and the interface they drive.
#include "content/catalogue/element_factory.h"
#include "content/content_service.h"
#include "content/scenes/hud_layout.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/board/board_keeper.h"
#include "game/board/board_layers.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/crafting/element_combiner.h"
#include "game/menus/game_scene.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/game_over_manager.h"
#include "game/settlement/hunger_screen_manager.h"
#include "game/settlement/light_manager.h"
#include "game/settlement/reward_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/resources.h"
#include "platform/core/app.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

// The floor collider, the rails and the BoardKeeper all take their extent from this: the board
// runs from -14 to 14 in x and z. The "floor" mesh is given no size here, so it does not follow a
// change to this number.
constexpr float kBoardHalfSize = 14.f;
constexpr float kRailThickness = 1.f;
// Low: a pile of thousands leans on nothing. What goes over them anyway is put back (BoardKeeper).
constexpr float kRailHeight = 4.f;
// With the 2.6 wide crater box this covers x 7.2 to 9.8 and z 3.2 to 5.8, well inside the rails.
const glm::vec3 kVolcanoPosition{8.5f, 0.f, 4.5f};

// Creates the objects that later steps look up instead of receiving: the sun by its name and the
// volcano by its tag. It therefore has to run before the light manager is wired and before the
// effects are added.
void BuildBoard(Scene& scene) {
  GameObject* cameraObject = scene.Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 8.5f;
  cameraObject->transform().SetPosition({0.f, 16.f, -20.f});
  // From 16 up and 20 back to a point 21 ahead of the camera, the view tilts down by about 37
  // degrees.
  cameraObject->transform().LookAt({0.f, 0.f, 1.f});

  GameObject* sun = scene.Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = {1.f, 0.96f, 0.88f, 1.f};
  light->shadows = true;
  // The light travels down, towards negative x and away from the camera. The look-at function
  // expects a unit direction, hence the normalize, and the direction must not become parallel to
  // the up vector.
  sun->transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-0.45f, -1.f, 0.55f)), {0, 1, 0}));

  GameObject* floor = scene.Create("Floor");
  floor->tag = "Floor";
  floor->layer = kGroundLayer;
  auto* ground = floor->AddComponent<BoxCollider>();
  ground->size = {2 * kBoardHalfSize, 1.f, 2 * kBoardHalfSize};
  // The box is one unit thick, so lowering its centre by half puts its top face exactly at y = 0,
  // the height the starting pieces are placed against.
  ground->center = {0.f, -0.5f, 0.f};
  floor->AddComponent<MeshRenderer>("floor", Material(Material::kStandardShader, {0.48f, 0.66f, 0.33f, 1.f}));
  // A piece sliding off a tall pile, or bounced over the rails, comes back just inside the edge.
  floor->AddComponent<BoardKeeper>(kBoardHalfSize);

  // Unseen rails just outside the floor: wandering animals and bounced drops stay on the board.
  const float railOffset = kBoardHalfSize + kRailThickness / 2.f;
  // Each centre lies 14 + 0.5 = 14.5 out, so a rail's inner face is flush with the floor's edge at
  // 14.
  const glm::vec3 railCenters[] = {{railOffset, 0.f, 0.f}, {-railOffset, 0.f, 0.f}, {0.f, 0.f, railOffset}, {0.f, 0.f, -railOffset}};
  for (const glm::vec3& c : railCenters) {
    GameObject* rail = scene.Create("Board Edge");
    rail->layer = kIgnoreRaycastLayer;  // presses and drags pass over it
    rail->transform().SetPosition(c);
    auto* box = rail->AddComponent<BoxCollider>();
    // 28 + 2 = 30, one rail thickness more at both ends, so neighbouring rails overlap at the
    // corners and leave no gap.
    const float length = 2 * kBoardHalfSize + 2 * kRailThickness;
    // A rail moved along x closes a side and runs along z; the other two run along x.
    box->size = c.x != 0.f ? glm::vec3(kRailThickness, kRailHeight, length) : glm::vec3(length, kRailHeight, kRailThickness);
    // The centre at 1.5 makes the rail reach from -0.5 to 3.5, starting below the floor's surface
    // so that nothing slips underneath.
    box->center = {0.f, kRailHeight / 2.f - 0.5f, 0.f};
  }

  GameObject* volcano = scene.Create("Volcano");
  // AddEffectsToCityBuilder finds the volcano by this tag to attach the sale popup and its sound.
  volcano->tag = "Sell";
  volcano->layer = kIgnoreRaycastLayer;  // presses go through the crater to the board below
  volcano->transform().SetPosition(kVolcanoPosition);
  auto* crater = volcano->AddComponent<BoxCollider>();
  crater->isTrigger = true;
  crater->size = {2.6f, 2.f, 2.6f};
  crater->center = {0.f, 1.f, 0.f};
  Material rock(Material::kStandardShader, {0.42f, 0.33f, 0.3f, 1.f});
  rock.SetColor("_AccentColor", {1.f, 0.42f, 0.12f, 1.f});
  volcano->AddComponent<MeshRenderer>("volcano", rock);
}

// Clones one piece for each authored placement. The recipe book is dereferenced unchecked, so the
// caller must make sure it exists; a placement whose element has no template is skipped.
void PlaceStartingBoard(const ContentService& content) {
  const RecipeBook& book = *content.recipeBook();
  for (const BoardPlacement& p : content.content().startingBoard) {
    const GameObject* tmpl = book.Template(p.elementIndex);
    if (!tmpl) continue;
    // Half the element's height above y = 0 rests the piece on the floor instead of sinking it in.
    float lift = ElementHalfHeight(content.content().elements[p.elementIndex]);
    DraggableObject::ArrivesQuietly(App::Current().Clone(*tmpl, {p.x, lift, p.z}, glm::quat(1, 0, 0, 0)));
  }
}

}  // namespace

// Builds in order of dependence: board, interface, managers that point into the interface, the
// other subsystems, then the pieces. Without a content service the scene is still built, but the
// recipe book, templates and light preset stay unset and no pieces are placed.
void BuildCityBuilderScene(Scene& scene) {
  ContentService* content = ContentService::Current();
  BuildBoard(scene);

  GameObject* sharedAudio = scene.Create("Managers");
  auto* sfx = sharedAudio->AddComponent<AudioSource>();
  // This one source is shared by the game manager, the hunger screen and the parts added below, so
  // it must stay silent until one of them uses it.
  sfx->playOnAwake = false;
  if (AudioSystem* audio = AudioSystem::Current()) sfx->outputAudioMixerGroup = audio->Group("SFX");

  GameObject* sliders = scene.Create("Sliders");
  GameObject* combinerObject = scene.Create("Element Combiner");
  auto* combiner = combinerObject->AddComponent<ElementCombiner>();
  if (content) {
    combiner->recipeBook = content->recipeBook();
    combiner->sliderTemplate = content->progressBarTemplate();
  }
  combiner->sliderParent = sliders;

  CityBuilderInterface ui = BuildCityBuilderInterface(scene);

  GameObject* managerObject = scene.Create("Manager");
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->dayText = ui.dayText;
  manager->coinsText = ui.coinsText;
  manager->berryText = ui.berryText;
  manager->peopleText = ui.peopleText;
  manager->timeButton = ui.speedButton;
  manager->timeButtonSpritesArray = {"speed_stopped", "speed_normal", "speed_fast"};
  manager->timeButtonCaption = ui.speedCaption;
  manager->mealForecastText = ui.mealForecastText;
  manager->freezeOverlay = ui.freezeOverlay;
  manager->speedOverlay = ui.speedOverlay;
  manager->eatTutorial = ui.eatTutorial;
  manager->speedTutorial = ui.speedTutorial;
  manager->saleTutorial = ui.saleTutorial;
  manager->dragTutorial = ui.dragTutorial;
  manager->audioSource = sfx;
  if (content) manager->recipeBook = content->recipeBook();
  manager->rewardArea = hud::kNewPiecesArea;
  // Found by name, so the button has to exist by this point; if it does not, the field keeps its
  // default.
  if (GameObject* coinsButton = App::Current().Find("AddCoinsBtn")) manager->addCoinsButton = coinsButton->GetComponent<Button>();
  manager->hoverSound = Resources::LoadAudioClip("Audio/hover");
  manager->clickSound = Resources::LoadAudioClip("Audio/click");
  if (AudioSystem* audio = AudioSystem::Current()) manager->audioMixer = audio->mixer();
  // The callback holds a plain pointer, so the manager must live as long as the button can be
  // clicked.
  ui.speedButton->onClick.Add([manager] { manager->ChangeSpeedButton(); });
  ui.menuButton->onClick.Add([manager] { manager->GameOverMM(); });

  GameObject* lightObject = scene.Create("Light Manager");
  auto* lightManager = lightObject->AddComponent<LightManager>();
  lightManager->feedingSlider = ui.feedingSlider;
  // Relies on BuildBoard having created the sun under exactly this name, as the result is used
  // without a check.
  lightManager->directionalLight = App::Current().Find("Directional Light")->GetComponent<Light>();
  // The manager gets its own copy, so changing the preset during play leaves the authored content
  // as it was.
  if (content) lightManager->preset = std::make_shared<LightPreset>(content->content().light);
  lightManager->gameManager = manager;

  GameObject* hungerObject = scene.Create("Hunger Screen Manager");
  auto* hunger = hungerObject->AddComponent<HungerScreenManager>();
  hunger->audioSource = sfx;
  hunger->hungerSound = Resources::LoadAudioClip("Audio/hunger");
  hunger->gameOverSound = Resources::LoadAudioClip("Audio/gameover");
  hunger->hungerScreenPanel = ui.hungerPanel;
  hunger->titleText = ui.hungerTitle;
  hunger->outcomeText = ui.hungerOutcome;
  hunger->resumeButton = ui.resumeButton;
  hunger->gameOverPanel = ui.gameOverPanel;
  hunger->firstMealExplanation = ui.firstMealExplanation;
  ui.resumeButton->onClick.Add([hunger] { hunger->ResumeGame(); });

  GameObject* gameOverObject = scene.Create("Game Over Manager");
  auto* gameOver = gameOverObject->AddComponent<GameOverManager>();
  // The hunger manager holds this same panel, so what either does to it shows for both.
  gameOver->gameOverPanel = ui.gameOverPanel;
  ui.gameOverMenuButton->onClick.Add([gameOver] { gameOver->OnReturnToMenuButton(); });

  scene.Create("Game Scene")->AddComponent<GameScene>();
  scene.Create("Reward Manager")->AddComponent<RewardManager>();

  // Filled by position, so the values must follow the order of the struct's members.
  CityBuilderParts parts{scene, content, ui, manager, sfx, ui.canvas, ui.popups};
  // Each subsystem's part of the scene (see scene_builders.h).
  AddMenusToCityBuilder(parts);
  AddSaveToCityBuilder(parts);
  AddGoalsToCityBuilder(parts);
  AddCreaturesToCityBuilder(parts);
  AddCameraToCityBuilder(parts);
  AddRecipeHelpToCityBuilder(parts);
  AddTutorialsToCityBuilder(parts);
  AddIdleVillagersToCityBuilder(parts);
  AddChronicleToCityBuilder(parts);
  AddEffectsToCityBuilder(parts);
  // Stays after the last part is added, because it walks the scene's objects only once.
  BindHoverSoundToButtons(scene, manager);

  // The check covers the unchecked dereference in PlaceStartingBoard.
  if (content && content->recipeBook()) PlaceStartingBoard(*content);
}

}  // namespace cb

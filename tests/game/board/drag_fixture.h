/*
 * Builds a small live scene and drives it with queued pointer and key input. SetUp calls
 * BuildScene, which adds the services, installs the hooks, creates the objects and recipe book,
 * and ends with one frame; spawning and combiner() work only after that. The input helpers queue
 * events and then step at least one frame, so a test can check the effect as soon as they return.
 * The hooks write into the fixture's counters and lists, which the tests read. A derived fixture
 * can replace SetUp and call BuildScene once with its own options.
 */
#pragma once
// A game scene reduced to what dragging needs: the services in the game's order, a main camera
// looking down at an angle, a floor on the ground layer, the "Manager" and "Managers" objects, a
// crafting manager with one recipe (wood + stone -> berry), a volcano, and element templates. Input
// goes through the InputSystem at the screen points of world positions, so presses reach the
// elements the way the player's do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/board_layers.h"
#include "game/board/drag_hooks.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/board/recipe_book.h"
#include "game/board/save_hook.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/resources.h"
#include "platform/audio/sound_synth.h"
#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/physics/board_pointer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/event_system.h"

namespace cb {

// Marks the poof effect's clones so a test can count them.
struct PoofMarker : Behaviour<PoofMarker> {};

// Stands in for the camera controller: only its enabled switch matters here.
struct CameraControlStub : Behaviour<CameraControlStub> {};

// Each value is both the piece's elementIndex and its slot in the recipe book. kPebble must stay
// the highest, because the book is sized from it.
enum Kind { kWood = 3, kStone = 4, kBerry = 6, kRock = 7, kPebble = 8 };

class DragFixture : public ::testing::Test {
 protected:
  App app;
  NullAudioBackend* audio = nullptr;
  InputSystem* input = nullptr;
  Camera* camera = nullptr;
  GameManager* gameManager = nullptr;
  GameObject* saleTutorial = nullptr;
  GameObject* volcano = nullptr;
  CameraControlStub* cameraControl = nullptr;
  std::vector<std::pair<std::string, int>> taskReports;
  std::vector<std::pair<glm::vec3, float>> battleChecks;
  int saves = 0;
  int moveSaves = 0;

  static constexpr glm::vec3 kVolcanoGround{8.f, 0.f, 4.f};

  // Which scene objects to leave out, for the failure cases.
  struct SceneOptions {
    bool managers = true;
    // Has an effect only while managers is true, since the AudioSource sits on that object.
    bool managersAudio = true;
    // When false, gameManager and saleTutorial both stay null.
    bool manager = true;
  };

  void SetUp() override { BuildScene({}); }

  void BuildScene(SceneOptions options) {
    app.AddService(std::make_unique<PreferenceService>(MakeMemoryPreferenceStore()));
    auto backend = std::make_unique<NullAudioBackend>();
    // The pointer is taken before the move below, which leaves the local unique_ptr empty; the
    // AudioSystem owns the backend from then on.
    audio = backend.get();
    app.AddService(std::make_unique<AudioSystem>(std::move(backend)));
    input = app.AddService(std::make_unique<InputSystem>());
    app.AddService(std::make_unique<EventSystem>());
    app.AddService(std::make_unique<PhysicsWorld>());
    app.AddService(std::make_unique<BoardPointer>());
    SoundSynth::RegisterBuiltInSounds();

    CraftingHooks::updateTaskProgress = [this](const std::string& name, int amount) {
      taskReports.emplace_back(name, amount);
    };
    // The two kinds of save are counted apart, so a test can tell a save after a move from the
    // delayed one.
    SaveHook::saveGameDelayed = [this] { ++saves; };
    SaveHook::saveGameSoon = [this] { ++moveSaves; };
    DragHooks::tryStartBattle = [this](glm::vec3 p, float r) { battleChecks.emplace_back(p, r); };
    // Reads the member at the time of the call. It is still null here and is filled in further
    // down, when the camera object exists.
    DragHooks::findCameraControl = [this]() -> Component* { return cameraControl; };

    GameObject* cam = app.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    // 12 up and 16 back, so the view slopes down by 3 in 4. A ray through the middle of a piece,
    // 0.5 above the ground, therefore meets the ground about 0.7 units behind it.
    cam->transform().SetPosition({0.f, 12.f, -16.f});
    cam->transform().LookAt({0.f, 0.f, 0.f});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 8.f;
    cameraControl = cam->AddComponent<CameraControlStub>();

    GameObject* floor = app.CreateObject("Floor");
    floor->tag = "Floor";
    floor->layer = kGroundLayer;
    floor->transform().SetPosition({0.f, -0.5f, 0.f});
    // Centre -0.5 and height 1 put the top at y = 0, the plane that GroundUnder and Spawn take as
    // the ground.
    floor->AddComponent<BoxCollider>()->size = {24.f, 1.f, 24.f};

    volcano = app.CreateObject("Volcano");
    volcano->tag = DraggableObject::kSellTag;
    volcano->layer = kIgnoreRaycastLayer;  // a sell volume must not swallow presses on the board
    volcano->transform().SetPosition(kVolcanoGround + glm::vec3(0.f, 1.f, 0.f));
    auto* zone = volcano->AddComponent<BoxCollider>();
    // Around its centre at (8, 1, 4) this covers x from 6 to 10, y from 0 to 2 and z from 2 to 6.
    zone->size = {4.f, 2.f, 4.f};
    // A trigger notices overlaps without blocking, so a piece can be moved into the volume.
    zone->isTrigger = true;

    if (options.manager) {
      GameObject* manager = app.CreateObject("Manager");
      saleTutorial = app.CreateObject("Sale Tutorial");
      gameManager = manager->AddComponent<GameManager>();
      gameManager->saleTutorial = saleTutorial;
    }
    if (options.managers) {
      GameObject* managers = app.CreateObject("Managers");
      if (options.managersAudio) managers->AddComponent<AudioSource>();
    }

    auto book = std::make_shared<RecipeBook>();
    // Nine slots, 0 to 8. Slots 0, 1, 2 and 5 get no template, so Spawn must not be asked for
    // those kinds.
    book->possibleElements.resize(kPebble + 1);
    book->possibleElements[kWood] = ElementTemplate("Wood", kWood, 1, false, true);
    book->possibleElements[kStone] = ElementTemplate("Stone", kStone, 1, false, true);
    book->possibleElements[kBerry] = ElementTemplate("Berry", kBerry, 2, false, false);
    // Price and sellability are set apart: the rock has a price but is unsellable, while the
    // pebble is sellable at price 0.
    book->possibleElements[kRock] = ElementTemplate("Rock", kRock, 5, true, false);
    book->possibleElements[kPebble] = ElementTemplate("Pebble", kPebble, 0, false, false);
    Recipe recipe;
    recipe.ingredientIndexes = {kWood, kStone};
    recipe.resultIndexes = {kBerry};
    recipe.timeToMake = 1.f;
    book->recipes.push_back(recipe);
    GameObject* combinerTemplate = app.CreateTemplate("Element Combiner");
    // The book goes onto the template before cloning, so the live combiner has it from its
    // creation.
    combinerTemplate->AddComponent<ElementCombiner>()->recipeBook = book;
    app.Clone(*combinerTemplate);
    books_ = book;

    Frame();
  }

  GameObject* ElementTemplate(const std::string& name, int kind, int price, bool unsellable, bool destructible) {
    GameObject* t = app.CreateTemplate(name);
    t->layer = kElementLayer;
    t->AddComponent<BoxCollider>()->size = {1.f, 1.f, 1.f};
    t->AddComponent<Rigidbody>();
    auto* renderer = t->AddComponent<MeshRenderer>();
    Material outlined;
    outlined.SetColor(Material::kOutlineColor, {0.f, 0.f, 0.f, 1.f});
    // Only the first material has an outline colour, so a test can check that the second is left
    // without one.
    renderer->materials = {outlined, Material()};
    GameObject* leaf = app.CreateTemplate("Leaf", t);
    leaf->AddComponent<MeshRenderer>()->materials = {outlined};
    GameObject* hidden = app.CreateTemplate("Hidden Part", t);
    hidden->AddComponent<MeshRenderer>()->materials = {outlined};
    // Switched off on the template, so clones start with this part inactive, unlike the leaf.
    hidden->SetActive(false);
    app.CreateTemplate("Name Text Canvas", t);
    auto* element = t->AddComponent<Element>();
    element->elementIndex = kind;
    element->price = price;
    element->unsellable = unsellable;
    element->isDestructable = destructible;
    auto* drag = t->AddComponent<DraggableObject>();
    drag->poofEffect = PoofTemplate();
    return t;
  }

  GameObject* PoofTemplate() {
    if (!poof_) {
      poof_ = app.CreateTemplate("Poof");
      poof_->AddComponent<PoofMarker>();
    }
    return poof_;
  }

  // An element resting on the ground at (x, z).
  GameObject* Spawn(int kind, glm::vec3 ground) {
    // Half the height of the unit cube collider, so the piece starts resting on the floor instead
    // of falling or overlapping it.
    return app.Clone(*books_->Template(kind), ground + glm::vec3(0.f, 0.5f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  }

  void Frame() { app.Frame(1.f / 60.f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 1.2 seconds is 72 frames even if the
  // product falls just short of 72.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
  // Where the pointer's ray meets the ground plane y = 0.
  glm::vec3 GroundUnder(glm::vec2 screen) const {
    Ray ray = camera->ScreenPointToRay(screen);
    // Solves origin.y + t * direction.y = 0. The ray must not be level, which holds here because
    // the camera looks down.
    float t = -ray.origin.y / ray.direction.y;
    return ray.origin + ray.direction * t;
  }

  void PointTo(glm::vec3 world) {
    input->QueuePointerMove(ScreenOf(world));
    Frame();
  }
  // The move and the press are queued before a single frame, so both arrive in it. The ray aims at
  // the object's middle; anything nearer to the camera on that line would be in the way.
  void PressOn(GameObject* object) {
    input->QueuePointerMove(ScreenOf(object->transform().Position()));
    input->QueuePointerButton(0, true);
    Frame();
  }
  // Moves the held pointer to a ground point in a few frames.
  void DragTo(glm::vec3 ground, int steps = 4) {
    // Starts wherever the pointer is now and moves in equal screen steps, a quarter of the way per
    // frame by default. It leaves the button alone, and steps must be at least 1 or nothing moves.
    const glm::vec2 from = input->state().pointer;
    const glm::vec2 to = ScreenOf(ground);
    for (int i = 1; i <= steps; ++i) {
      input->QueuePointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
  }
  void Release() {
    input->QueuePointerButton(0, false);
    Frame();
  }
  void SetControl(bool down) {
    input->QueueKey(Key::LeftControl, down);
    Frame();
  }

  ElementCombiner& combiner() const { return *ElementCombiner::Instance; }
  // Counts live pieces only: the templates in the recipe book are not found, so a kind that was
  // never spawned gives 0.
  int CountOf(int kind) const {
    int n = 0;
    for (Element* e : app.FindObjectsOfType<Element>()) n += e->elementIndex == kind;
    return n;
  }
  int Poofs() const { return static_cast<int>(app.FindObjectsOfType<PoofMarker>().size()); }
  static glm::vec4 Outline(GameObject* object) {
    return object->GetComponent<MeshRenderer>()->materials[0].GetColor(Material::kOutlineColor);
  }
  static bool LabelShown(GameObject* object) { return object->FindChild("Name Text Canvas")->activeSelf(); }

 private:
  std::shared_ptr<RecipeBook> books_;
  GameObject* poof_ = nullptr;
};

}  // namespace cb

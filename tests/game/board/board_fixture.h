#pragma once
// A headless board: an app with physics (no gravity, so elements stay where they are put), one
// template per element kind 0..25 (0 is a villager with an animator, 24 the blueprint), a shared
// recipe book, the scene objects the board looks for (a real GameManager on "Manager"), a combiner
// with a progress bar, and recorders on the hooks into the save manager and the goals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/board/element.h"
#include "game/board/recipe_book.h"
#include "game/board/save_hook.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/progress_bar_template.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animator.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/slider.h"

namespace cb {

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr int kKinds = 26;
  static constexpr float kDt = 0.125f;  // exact in binary, so cycle lengths count exactly

  BoardFixture() {
    app.AddService(std::make_unique<PhysicsWorld>());
    app.AddService(std::make_unique<PreferenceService>(MakeMemoryPreferenceStore()));
    Physics::SetGravity({0, 0, 0});
    for (int i = 0; i < kKinds; ++i) {
      GameObject* t = app.CreateTemplate("kind " + std::to_string(i));
      auto* e = t->AddComponent<Element>();
      e->elementIndex = i;
      t->AddComponent<Rigidbody>();
      t->AddComponent<SphereCollider>()->radius = 0.25f;
      if (i == 0) {
        t->AddComponent<Animator>();
        t->AddComponent<Human>();
      }
      book->possibleElements.emplace_back(t);
      templates.push_back(t);
    }
    progressBar = CreateProgressBarTemplate(app);
    CraftingHooks::updateTaskProgress = [this](const std::string& name, int amount) {
      tasks.emplace_back(name, amount);
    };
    SaveHook::saveGameDelayed = [this] { ++saves; };
  }

  // Builds the scene; recipes given before this are in the book when the combiner checks it.
  void LoadBoard() {
    app.RegisterScene("Board", [this](Scene& s) {
      gameManager = s.Create("Manager")->AddComponent<GameManager>();
      GameObject* sliders = s.Create("Sliders");
      auto* c = s.Create("Combiner")->AddComponent<ElementCombiner>();
      c->recipeBook = book;
      c->sliderTemplate = progressBar;
      c->sliderParent = sliders;
    });
    ASSERT_TRUE(app.LoadSceneNow("Board"));
    combiner = ElementCombiner::Instance.Get();
    ASSERT_NE(combiner, nullptr);
  }

  Element* Spawn(int kind, glm::vec3 at = {0, 0, 0}) {
    return Clone(*templates[static_cast<size_t>(kind)], at, glm::quat(1, 0, 0, 0))->GetComponent<Element>();
  }
  Element& Kind(int kind) { return *templates[static_cast<size_t>(kind)]->GetComponent<Element>(); }

  void Frame() { app.Frame(kDt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Live board objects of one kind.
  std::vector<Element*> OnBoard(int kind) {
    std::vector<Element*> found;
    for (Element* e : app.FindObjectsOfType<Element>())
      if (e->elementIndex == kind) found.push_back(e);
    return found;
  }
  bool Working(Element* villager) { return villager->gameObject()->GetComponent<Animator>()->GetBool("isWorking"); }
  Slider* ProgressSlider(size_t process = 0) { return combiner->activeCombinations.at(process)->slider.Get(); }

  App app;
  std::shared_ptr<RecipeBook> book = std::make_shared<RecipeBook>();
  std::vector<GameObject*> templates;
  GameObject* progressBar = nullptr;
  ElementCombiner* combiner = nullptr;
  GameManager* gameManager = nullptr;
  std::vector<std::pair<std::string, int>> tasks;
  int saves = 0;
};

}  // namespace cb

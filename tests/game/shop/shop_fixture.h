#pragma once
// A game scene reduced to what the shop needs: the "Manager" with its coins, a main camera, a
// catalogue of 25 plain element templates (index 24 the blueprint), the shop button's labels,
// notice and tutorial, a recording store, and a hook that records task reports.
// The shop starts on the first Frame(), so a test may set its tables and the store first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/element.h"
#include "game/board/recipe_book.h"
#include "game/crafting/crafting_hooks.h"
#include "game/goals/blueprint.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "game/settlement_scene.h"
#include "game/shop/get_new_item.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"

namespace cb {

class ShopFixture : public ::testing::Test {
 protected:
  static constexpr int kCatalogueSize = 25;

  App app;
  testing::FlushRecordingStore* store = nullptr;
  NullAudioBackend* audio = nullptr;
  GameManager* manager = nullptr;
  GetNewItem* shop = nullptr;
  Camera* camera = nullptr;
  GameObject* notice = nullptr;
  GameObject* tutorial = nullptr;
  Text* caption = nullptr;
  Text* levelText = nullptr;
  std::vector<std::pair<std::string, int>> taskReports;
  LogCapture log;

  void SetUp() override {
    auto owned = std::make_unique<testing::FlushRecordingStore>();
    store = owned.get();
    app.AddService(std::make_unique<PreferenceService>(std::move(owned)));
    auto backend = std::make_unique<NullAudioBackend>();
    audio = backend.get();
    app.AddService(std::make_unique<AudioSystem>(std::move(backend)));

    CraftingHooks::updateTaskProgress = [this](const std::string& name, int amount) {
      taskReports.emplace_back(name, amount);
    };

    GameObject* cam = app.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.f, 16.f, -20.f});
    cam->transform().LookAt({0.f, 0.f, 1.f});
    camera = cam->AddComponent<Camera>();

    manager = app.CreateObject("Manager")->AddComponent<GameManager>();
    GameObject* managers = app.CreateObject("Managers");
    auto* sfx = managers->AddComponent<AudioSource>();
    sfx->playOnAwake = false;

    auto book = std::make_shared<RecipeBook>();
    for (int i = 0; i < kCatalogueSize; ++i) {
      GameObject* t = app.CreateTemplate("Kind " + std::to_string(i));
      t->AddComponent<Rigidbody>();
      t->AddComponent<Element>()->elementIndex = i;
      if (i == GetNewItem::kBlueprintIndex) t->AddComponent<Blueprint>()->isAccidental = true;
      book->possibleElements.emplace_back(t);
    }
    book_ = book;

    GameObject* button = app.CreateObject("Shop Button");
    shop = button->AddComponent<GetNewItem>();
    caption = app.CreateObject("Shop Button Text", button)->AddComponent<Text>();
    levelText = app.CreateObject("Shop Level Text")->AddComponent<Text>();
    notice = app.CreateObject("Not Enough Coins Text");
    notice->SetActive(false);
    tutorial = app.CreateObject("Blueprint Tutorial");
    shop->buyButtonText = caption;
    shop->buttonLevelText = levelText;
    shop->notEnoughText = notice;
    shop->blueprintTutorial = tutorial;
    shop->audioSource = sfx;
    shop->clickSound = testing::Clip("click");
    shop->recipeBook = book;
    shop->spawnRange = 15.f;
    shop->level1Indexes = {6};
    shop->level2Indexes = {13};
  }

  void Frame() { app.Frame(1.f / 60.f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Starts the scene and gives the manager coins.
  void Start(int coins) {
    Frame();
    manager->coins = coins;
  }

  // Elements cloned into the scene (templates are not found).
  std::vector<Element*> Bought() const { return app.FindObjectsOfType<Element>(); }
  bool Reported(const std::string& task) const {
    for (const auto& r : taskReports)
      if (r.first == task && r.second == 1) return true;
    return false;
  }

  SharedRecipeBook book_;
};

}  // namespace cb

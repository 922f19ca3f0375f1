#pragma once
// A game scene reduced to what the save touches: draggable element templates for kinds 0..25 (24 is
// the blueprint and carries a stand-in for the goals' Blueprint), a task list and a blueprint counter
// reached through the save sections the way the goals fill them, a store that records each save and
// flush, and the save manager and start hook made by the scene builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../forwarding_store.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/board/recipe_book.h"
#include "game/board/save_hook.h"
#include "game/goals/task_record.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_sections.h"
#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/player_prefs.h"

namespace cb::testing {

// Counts save texts written and flushes, and keeps what the last flush committed.
class SaveRecordingStore : public ForwardingStore {
 public:
  void SetString(const std::string& k, const std::string& v) override {
    if (k == SaveManager::kSaveKey) ++saveWrites;
    ForwardingStore::SetString(k, v);
  }
  void Flush() override {
    ++flushes;
    flushedSave = inner().GetString(SaveManager::kSaveKey, "");
    flushedIndex = inner().HasKey(SaveManager::kBlueprintIndexKey)
                       ? std::optional<int>(inner().GetInt(SaveManager::kBlueprintIndexKey, 0))
                       : std::nullopt;
  }

  int saveWrites = 0;
  int flushes = 0;
  std::string flushedSave;
  std::optional<int> flushedIndex;
};

// The goals' Blueprint as the save sees it.
struct BlueprintStandIn : Behaviour<BlueprintStandIn> {
  int recipeIndex = 0;
  bool isLoaded = false;
  std::vector<int> initializedWith;
};

// Asks for a delayed save from inside a frame, as the board does.
struct SaveRequester : Behaviour<SaveRequester> {
  int requestsPerFrame = 0;
  void OnUpdate() override {
    for (int i = 0; i < requestsPerFrame; ++i) SaveManager::instance->SaveGameDelayed();
    requestsPerFrame = 0;
  }
};

class SaveFixture : public ::testing::Test {
 protected:
  static constexpr int kKinds = 26;
  static constexpr int kBlueprintKind = 24;

  struct SceneOptions {
    bool saveManager = true;
    bool recipeBook = true;
  };

  SaveFixture() {
    auto owned = std::make_unique<SaveRecordingStore>();
    store = owned.get();
    app.AddService(std::make_unique<PreferenceService>(std::move(owned)));
    app.AddService(std::make_unique<InputSystem>());
    app.AddService(std::make_unique<PhysicsWorld>());
    Physics::SetGravity({0, 0, 0});  // elements stay exactly where they are put
    for (int i = 0; i < kKinds; ++i) {
      GameObject* t = app.CreateTemplate("kind " + std::to_string(i));
      t->AddComponent<Rigidbody>();
      t->AddComponent<SphereCollider>()->radius = 0.25f;
      auto* e = t->AddComponent<Element>();
      e->elementIndex = i;
      e->maxUses = 3;
      t->AddComponent<DraggableObject>();
      if (i == kBlueprintKind) t->AddComponent<BlueprintStandIn>();
      book->possibleElements.emplace_back(t);
    }
    FillGoalsSections();
    app.RegisterScene("Menu", [](Scene& s) { s.Create("Menu Canvas"); });
    app.RegisterScene("CityBuilder", [this](Scene& s) { BuildGameScene(s); });
  }

  void FillGoalsSections() {
    SaveSections::readTasks = [this]() -> std::optional<std::vector<TaskProgress>> {
      if (!hasTaskManager) return std::nullopt;
      std::vector<TaskProgress> list;
      for (const Task_& t : tasks) list.push_back({t.taskName, t.currentAmount});
      return list;
    };
    SaveSections::writeTaskAmount = [this](size_t position, int amount) { tasks.at(position).currentAmount = amount; };
    SaveSections::findBlueprints = [this] {
      std::vector<BlueprintOnBoard> found;
      for (BlueprintStandIn* b : app.FindObjectsOfType<BlueprintStandIn>()) found.push_back({b->gameObject(), b->recipeIndex});
      return found;
    };
    SaveSections::restoreBlueprint = [this](GameObject& object, int recipeIndex) {
      auto* b = object.GetComponent<BlueprintStandIn>();
      b->isLoaded = true;
      b->recipeIndex = recipeIndex;
      b->initializedWith.push_back(recipeIndex);
      loadingDuringRestore = SaveIsLoading();
    };
    SaveSections::readNextRecipeIndex = [this] { return nextRecipeIndex; };
    SaveSections::writeNextRecipeIndex = [this](int i) { nextRecipeIndex = i; };
    SaveSections::refreshBlueprintPanel = [this] { ++panelRefreshes; };
  }

  void BuildGameScene(Scene& s) {
    if (options.saveManager) {
      auto* manager = s.Create("Save Manager")->AddComponent<SaveManager>();
      if (options.recipeBook) manager->recipeBook = book;
      manager->blueprintTemplate = book->possibleElements[kBlueprintKind];
    }
    s.Create("City Builder Initializer")->AddComponent<CityBuilderInitializer>();
    requester = s.Create("Requester")->AddComponent<SaveRequester>();
    for (const auto& [kind, at] : startingBoard) Clone(*Template(kind), at, glm::quat(1, 0, 0, 0));
    if (moreContent) moreContent(s);
  }

  // Loads the game scene and runs its first frame (start hook included).
  void EnterGame() {
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    Frame();
  }
  // Runs frames until the saves the board's start-ups asked for are done.
  void Settle() { Frames(3); }

  const GameObject* Template(int kind) const { return book->Template(kind); }
  GameObject* Spawn(int kind, glm::vec3 at, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return app.Clone(*Template(kind), at, rotation);
  }
  std::vector<Element*> Board() { return app.FindObjectsOfType<Element>(); }
  // The kinds on the board, sorted.
  std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (Element* e : Board()) kinds.push_back(e->elementIndex);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
  std::vector<BlueprintStandIn*> Blueprints() { return app.FindObjectsOfType<BlueprintStandIn>(); }
  SaveManager& Manager() { return *SaveManager::instance; }

  void Frame() { app.Frame(1.f / 60.f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  App app;
  SaveRecordingStore* store = nullptr;
  std::shared_ptr<RecipeBook> book = std::make_shared<RecipeBook>();
  SceneOptions options;
  std::vector<std::pair<int, glm::vec3>> startingBoard;
  std::function<void(Scene&)> moreContent;  // a test's own managers, built after the board
  SaveRequester* requester = nullptr;

  bool hasTaskManager = true;
  std::vector<Task_> tasks;
  int nextRecipeIndex = 0;
  int panelRefreshes = 0;
  bool loadingDuringRestore = false;
};

}  // namespace cb::testing

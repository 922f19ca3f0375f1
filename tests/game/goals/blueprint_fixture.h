#pragma once
// The crafting board with a real blueprint kind (24 carries a Blueprint and its label), named
// product kinds, the goals' hooks installed, and a blueprint panel that can be added to the scene.
#include <memory>
#include <string>
#include <vector>

#include "../board/board_fixture.h"
#include "game/goals/blueprint.h"
#include "game/goals/blueprint_ui.h"
#include "game/goals/blueprint_ui_manager.h"
#include "game/goals/goals_hooks.h"
#include "platform/core/log.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/ui/text.h"

namespace cb::testing {

class BlueprintFixture : public BoardFixture {
 protected:
  BlueprintFixture() {
    auto publisherOwned = std::make_unique<FakePublisher>();
    publisher = publisherOwned.get();
    app.AddService(std::make_unique<PublisherService>(std::move(publisherOwned)));
    InstallGoalsHooks();
    templates[3]->name = "wood";
    templates[4]->name = "stone";
    templates[5]->name = "q";
    // Shown names as the content's table gives them; "q" has none and shows its key.
    book->shownNames.resize(5);
    book->shownNames[3] = ShownText{"木头", "wood"};
    book->shownNames[4] = ShownText{"石头", "stone"};
    GameObject* blueprintKind = templates[24];
    blueprintKind->AddComponent<Blueprint>()->recipeBook = book;
    GameObject* canvas = app.CreateTemplate("Blueprint Text Canvas", blueprintKind);
    app.CreateTemplate("Blueprint Text", canvas)->AddComponent<Text>("blueprint");
  }

  Blueprint* SpawnBlueprint(int recipeIndex, bool isLoaded = false) {
    auto* b = Spawn(24)->gameObject()->GetComponent<Blueprint>();
    b->recipeIndex = recipeIndex;
    b->isLoaded = isLoaded;
    return b;
  }
  static std::string Label(const Blueprint& b) { return b.blueprintText ? b.blueprintText->text() : "<no label>"; }
  static std::vector<int> Discovered() {
    return std::vector<int>(Blueprint::discoveredBlueprints->begin(), Blueprint::discoveredBlueprints->end());
  }

  // A panel with a card template (title and description labels) under an inactive holder.
  BlueprintUIManager* AddPanel() {
    GameObject* holder = app.CreateObject("Templates");
    holder->SetActive(false);
    GameObject* card = app.CreateObject("Blueprint Card", holder);
    app.CreateObject("Title Text", card)->AddComponent<Text>();
    app.CreateObject("Description Text", card)->AddComponent<Text>();
    card->AddComponent<BlueprintUI>()->recipeBook = book;
    panelObject = app.CreateObject("Blueprint Panel");
    cardParent = app.CreateObject("Blueprint Cards", panelObject);
    noBlueprints = app.CreateObject("No Blueprints Text", panelObject)->AddComponent<Text>();
    panel = app.CreateObject("Blueprint UI Manager")->AddComponent<BlueprintUIManager>();
    panel->blueprintPanel = panelObject;
    panel->blueprintCardTemplate = card;
    panel->blueprintUIParent = cardParent;
    panel->noBlueprintsText = noBlueprints;
    return panel;
  }
  // Cards that stay after this frame's removals.
  std::vector<BlueprintUI*> Cards() const {
    std::vector<BlueprintUI*> cards;
    for (GameObject* child : cardParent->Children())
      if (!child->IsRemoving()) cards.push_back(child->GetComponent<BlueprintUI>());
    return cards;
  }
  static std::string Title(const BlueprintUI* c) { return c->titleText->text(); }
  static std::string Description(const BlueprintUI* c) { return c->descriptionText->text(); }

  static Recipe MakeRecipe(std::vector<int> ingredients, std::vector<int> results) {
    Recipe r;
    r.ingredientIndexes = std::move(ingredients);
    r.resultIndexes = std::move(results);
    r.timeToMake = 1;
    return r;
  }

  FakePublisher* publisher = nullptr;
  BlueprintUIManager* panel = nullptr;
  GameObject* panelObject = nullptr;
  GameObject* cardParent = nullptr;
  Text* noBlueprints = nullptr;
};

}  // namespace cb::testing

/*
 * Keeps the panel's cards in step with the shared set of discovered recipes. A rebuild hides and
 * removes the old cards, then clones one template per discovered index and lets its BlueprintUI
 * write the texts. The same rebuild serves the start and language switches, and it can be called
 * from outside whenever the set has changed.
 */
#include "game/goals/blueprint_ui_manager.h"

#include <vector>

#include "game/goals/blueprint.h"
#include "game/goals/blueprint_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/publisher/publisher_service.h"
#include "platform/ui/text.h"

namespace cb {

void BlueprintUIManager::OnStart() {
  if (blueprintPanel) blueprintPanel->SetActive(false);
  PopulateBlueprints();
  ForcePopulateBlueprintsFromSavedIndex();
  // The cards are written in the language of their making: a switch makes them anew.
  languageSubscription_.Follow([self = Ref<BlueprintUIManager>(this)] {
    if (self) self->ForcePopulateBlueprintsFromSavedIndex();
  });
}

// An interstitial is requested on closing as well as on opening, even when no panel is set.
void BlueprintUIManager::TogglePanel() {
  if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
  if (blueprintPanel) blueprintPanel->SetActive(!blueprintPanel->activeSelf());
  PublisherService::Layer().ShowInterstitial();
}

void BlueprintUIManager::ShowNoBlueprintsText(bool shown) {
  if (noBlueprintsText) noBlueprintsText->gameObject()->SetActive(shown);
}

void BlueprintUIManager::PopulateBlueprints() { ShowNoBlueprintsText(Blueprint::discoveredBlueprints->empty()); }

void BlueprintUIManager::ForcePopulateBlueprintsFromSavedIndex() {
  if (blueprintUIParent) {
    std::vector<GameObject*> cards = blueprintUIParent->Children();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
      // Removal lands at the end of the frame; hidden now, the old card is neither laid out nor drawn.
      (*it)->SetActive(false);
      Remove(*it);
    }
  }
  if (Blueprint::discoveredBlueprints->empty()) {
    ShowNoBlueprintsText(true);
    return;
  }
  ShowNoBlueprintsText(false);
  // A std::set already walks in ascending order.
  std::vector<int> discovered(Blueprint::discoveredBlueprints->begin(), Blueprint::discoveredBlueprints->end());
  for (int recipeIndex : discovered) {
    // The indexes ascend, so the first one beyond the maximum ends the loop. With a maximum of 5
    // and 1, 4, 6, 9 discovered, 1 and 4 get cards, 6 is logged and 9 is never reached.
    if (recipeIndex > maxBlueprintIndex) {
      Log::Warning("No more blueprints available. Attempted blueprint index " + std::to_string(recipeIndex) +
                   " is beyond the max of " + std::to_string(maxBlueprintIndex) + ".");
      return;
    }
    if (!blueprintCardTemplate || !blueprintUIParent) continue;
    GameObject* card = App::Current().Clone(*blueprintCardTemplate, blueprintUIParent.Get());
    // A clone without a BlueprintUI stays in the panel with its template's texts.
    if (auto* ui = card->GetComponent<BlueprintUI>()) ui->UpdateUIForRecipe(recipeIndex);
  }
}

}  // namespace cb

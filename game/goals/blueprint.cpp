/*
 * Ties a board object to one recipe and records that recipe as discovered for the whole process.
 * At start-up a duplicate that was not loaded removes itself; otherwise the index goes into the
 * shared set, the label is written and the panel is rebuilt from that set. Later language switches
 * rewrite the label only once a valid recipe has been bound.
 */
#include "game/goals/blueprint.h"

#include "game/goals/blueprint_ui_manager.h"
#include "game/goals/capitalize.h"
#include "game/goals/recipe_texts.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/ui/child_path.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

std::string BlueprintSuffix() { return Shown("蓝图", " Blueprint"); }

// Tells two failures apart: an index outside the catalogue, and a slot inside it that has no
// template.
std::string ProductName(const RecipeBook& book, int elementIndex) {
  if (elementIndex < 0 || elementIndex >= static_cast<int>(book.possibleElements.size())) return InvalidIndexText();
  return book.Template(elementIndex) ? ShownProductName(book, elementIndex) : UnknownElementText();
}

}  // namespace

bool Blueprint::IsDiscovered(int recipeIdx) { return discoveredBlueprints->count(recipeIdx) > 0; }

std::string BuildIngredientsString(const RecipeBook& book, const Recipe& recipe) {
  std::string line;
  for (int index : recipe.ingredientIndexes) {
    if (!line.empty()) line += ", ";
    const GameObject* tmpl = book.Template(index);
    line += (tmpl ? CapitalizeFirstLetter(tmpl->name) : std::string("Unknown")) + " x 1";
  }
  return line;
}

void RefreshBlueprintPanel() {
  if (auto* panel = FindObjectOfType<BlueprintUIManager>()) panel->ForcePopulateBlueprintsFromSavedIndex();
}

// If the path leads to no label, the reference already held is kept.
void Blueprint::OnCreate() {
  if (GameObject* label = FindByPath(*gameObject(), blueprintTextPath))
    if (Text* text = label->GetComponent<Text>()) blueprintText = text;
}

void Blueprint::OnStart() {
  // The test has to come before the insert below, or each blueprint would take itself for a
  // duplicate. A loaded one stays even if its index is already in the set.
  if (!isLoaded && IsDiscovered(recipeIndex)) {
    Remove(gameObject());
    return;
  }
  // Must precede the panel refresh, which makes its cards from this set.
  discoveredBlueprints->insert(recipeIndex);
  InitializeBlueprint(recipeIndex);
  RefreshBlueprintPanel();
  // The callback holds a Ref and tests it, so a switch after the blueprint is gone does nothing.
  languageSubscription_.Follow([self = Ref<Blueprint>(this)] {
    if (self) self->ShowLabel();
  });
}

// A missing book or a bad index returns before anything is changed, so a blueprint never bound
// before stays unbound and ShowLabel leaves its label alone.
void Blueprint::InitializeBlueprint(int recipeIdx) {
  if (!recipeBook || recipeBook->recipes.empty()) {
    Log::Warning("RecipeBook is missing or has no recipes!");
    return;
  }
  if (recipeIdx < 0 || recipeIdx >= static_cast<int>(recipeBook->recipes.size())) {
    Log::Warning("No valid recipe for blueprint index " + std::to_string(recipeIdx));
    return;
  }
  recipeIndex = recipeIdx;
  initialized_ = true;
  ShowLabel();
  blueprintDescription = BuildIngredientsString(*recipeBook, recipeBook->recipes[static_cast<size_t>(recipeIdx)]);
}

void Blueprint::ShowLabel() {
  // Only a blueprint bound to a recipe has a label of its own; the others keep what they show.
  if (!initialized_ || !recipeBook || recipeIndex < 0 || recipeIndex >= static_cast<int>(recipeBook->recipes.size()))
    return;
  const Recipe& recipe = recipeBook->recipes[static_cast<size_t>(recipeIndex)];
  if (recipe.resultIndexes.empty()) {
    if (blueprintText) blueprintText->SetText(Shown("没有有效的产物!", "No valid result indexes!"));
    return;
  }
  std::string names;
  for (int index : recipe.resultIndexes) {
    if (!names.empty()) names += ProductSeparator();
    names += ProductName(*recipeBook, index);
  }
  productNameString = names;
  if (blueprintText) blueprintText->SetText(productNameString + BlueprintSuffix());
}

}  // namespace cb

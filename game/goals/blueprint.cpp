#include "game/goals/blueprint.h"

#include "game/goals/blueprint_ui_manager.h"
#include "game/goals/capitalize.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/ui/child_path.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

const char* const kBlueprintSuffix = "蓝图";

std::string ProductName(const RecipeBook& book, int elementIndex) {
  if (elementIndex < 0 || elementIndex >= static_cast<int>(book.possibleElements.size())) return "InvalidIndex";
  const GameObject* tmpl = book.possibleElements[static_cast<size_t>(elementIndex)].Get();
  return tmpl ? CapitalizeFirstLetter(tmpl->name) : "Unknown";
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

void Blueprint::OnCreate() {
  if (GameObject* label = FindByPath(*gameObject(), blueprintTextPath))
    if (Text* text = label->GetComponent<Text>()) blueprintText = text;
}

void Blueprint::OnStart() {
  if (!isLoaded && IsDiscovered(recipeIndex)) {
    Remove(gameObject());
    return;
  }
  discoveredBlueprints->insert(recipeIndex);
  InitializeBlueprint(recipeIndex);
  RefreshBlueprintPanel();
}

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
  const Recipe& recipe = recipeBook->recipes[static_cast<size_t>(recipeIdx)];
  if (recipe.resultIndexes.empty()) {
    if (blueprintText) blueprintText->SetText("No valid result indexes!");
  } else {
    std::string names;
    for (int index : recipe.resultIndexes) {
      if (!names.empty()) names += " or ";
      names += ProductName(*recipeBook, index);
    }
    productNameString = names;
    if (blueprintText) blueprintText->SetText(productNameString + kBlueprintSuffix);
  }
  blueprintDescription = BuildIngredientsString(*recipeBook, recipe);
}

}  // namespace cb

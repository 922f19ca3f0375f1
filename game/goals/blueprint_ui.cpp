#include "game/goals/blueprint_ui.h"

#include <utility>
#include <vector>

#include "game/goals/blueprint.h"
#include "game/goals/capitalize.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/child_path.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

bool InCatalogue(const RecipeBook& book, int index) {
  return index >= 0 && index < static_cast<int>(book.possibleElements.size());
}

std::string ProductTitle(const RecipeBook& book, const Recipe& recipe) {
  std::string title;
  for (int index : recipe.resultIndexes) {
    if (!title.empty()) title += " or ";
    if (!InCatalogue(book, index)) {
      Log::Warning("Invalid product index " + std::to_string(index));
      title += "InvalidIndex";
      continue;
    }
    const GameObject* tmpl = book.Template(index);
    title += tmpl && !tmpl->name.empty() ? CapitalizeFirstLetter(tmpl->name) : std::string("Unknown");
  }
  return title;
}

Text* FindLabel(GameObject& root, const std::string& path) {
  GameObject* object = FindByPath(root, path);
  return object ? object->GetComponent<Text>() : nullptr;
}

}  // namespace

std::string CountedIngredients(const RecipeBook& book, const Recipe& recipe) {
  if (recipe.ingredientIndexes.empty()) return "No ingredients needed";
  std::vector<std::pair<int, int>> counts;  // index, count; in order of first occurrence
  for (int index : recipe.ingredientIndexes) {
    bool seen = false;
    for (auto& entry : counts)
      if (entry.first == index) {
        ++entry.second;
        seen = true;
      }
    if (!seen) counts.emplace_back(index, 1);
  }
  std::string line;
  for (const auto& [index, count] : counts) {
    if (!InCatalogue(book, index)) {
      Log::Warning("Ingredient index " + std::to_string(index) + " is out of range.");
      continue;
    }
    const GameObject* tmpl = book.Template(index);
    // An empty slot in the catalogue reads like a missing product: "Unknown".
    std::string name = tmpl && !tmpl->name.empty() ? CapitalizeFirstLetter(tmpl->name) : std::string("Unknown");
    Log::Info("Ingredient template: " + name);
    if (!line.empty()) line += ", ";
    line += name + " x " + std::to_string(count);
  }
  return line;
}

void BlueprintUI::OnCreate() {
  if (Text* title = FindLabel(*gameObject(), titleTextPath)) titleText = title;
  if (Text* description = FindLabel(*gameObject(), descriptionTextPath)) descriptionText = description;
}

void BlueprintUI::Show(const std::string& title, const std::string& description) {
  if (titleText) titleText->SetText(title);
  if (descriptionText) descriptionText->SetText(description);
}

void BlueprintUI::UpdateUIForRecipe(int recipeIndex) {
  if (!recipeBook) {
    Log::Warning("RecipeBook is not assigned to BlueprintUI!");
    Show("Missing RecipeBook", "Cannot show recipe info.");
    return;
  }
  if (recipeIndex < 0 || recipeIndex >= static_cast<int>(recipeBook->recipes.size())) {
    Log::Warning("Invalid recipe index " + std::to_string(recipeIndex));
    Show("Invalid Recipe Index", "");
    return;
  }
  const Recipe& recipe = recipeBook->recipes[static_cast<size_t>(recipeIndex)];
  if (recipe.resultIndexes.empty()) {
    Show("No valid product indexes", "");
    return;
  }
  Show(ProductTitle(*recipeBook, recipe), CountedIngredients(*recipeBook, recipe));
}

void BlueprintUI::UpdateUI() { UpdateUIForRecipe(Blueprint::nextRecipeIndex - 1); }

}  // namespace cb

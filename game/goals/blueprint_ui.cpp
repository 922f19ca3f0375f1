/*
 * Turns a recipe index into the two texts of a card. UpdateUIForRecipe checks the book, the index
 * and the products in that order, and a failure puts a message in the title instead. A usable
 * recipe gets its product names joined as the title and its ingredients counted as the
 * description. Texts are made in the language current at the call, so a card has to be filled
 * again after a switch.
 */
#include "game/goals/blueprint_ui.h"

#include <utility>
#include <vector>

#include "game/goals/blueprint.h"
#include "game/goals/recipe_texts.h"
#include "platform/core/language.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/child_path.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

bool InCatalogue(const RecipeBook& book, int index) {
  return index >= 0 && index < static_cast<int>(book.possibleElements.size());
}

// A template without a name reads like a missing one.
bool Named(const RecipeBook& book, int index) {
  const GameObject* tmpl = book.Template(index);
  return tmpl && !tmpl->name.empty();
}

// A bad product index still takes its place in the title as the invalid-index text, whereas
// CountedIngredients leaves bad indexes out.
std::string ProductTitle(const RecipeBook& book, const Recipe& recipe) {
  std::string title;
  for (int index : recipe.resultIndexes) {
    if (!title.empty()) title += ProductSeparator();
    if (!InCatalogue(book, index)) {
      Log::Warning("Invalid product index " + std::to_string(index));
      title += InvalidIndexText();
      continue;
    }
    title += Named(book, index) ? ShownProductName(book, index) : UnknownElementText();
  }
  return title;
}

Text* FindLabel(GameObject& root, const std::string& path) {
  GameObject* object = FindByPath(root, path);
  return object ? object->GetComponent<Text>() : nullptr;
}

}  // namespace

// Counts in a vector rather than a map to keep the recipe's order: indexes 5, 3, 5 become (5, 2),
// (3, 1). A recipe whose indexes are all out of range gives an empty line, not the text for no
// ingredients.
std::string CountedIngredients(const RecipeBook& book, const Recipe& recipe) {
  if (recipe.ingredientIndexes.empty()) return Shown("不需要材料", "No ingredients needed");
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
    // An empty slot in the catalogue reads like a missing product: "Unknown".
    const bool named = Named(book, index);
    Log::Info("Ingredient template: " + (named ? book.Template(index)->name : std::string("Unknown")));
    const std::string name = named ? ShownProductName(book, index) : UnknownElementText();
    // Added only once a valid entry is about to follow, so skipped indexes leave no stray
    // separators.
    if (!line.empty()) line += IngredientSeparator();
    line += name + Shown(" ×", " x ") + std::to_string(count);
  }
  return line;
}

void BlueprintUI::OnCreate() {
  // A label that is not found leaves the existing reference in place.
  if (Text* title = FindLabel(*gameObject(), titleTextPath)) titleText = title;
  if (Text* description = FindLabel(*gameObject(), descriptionTextPath)) descriptionText = description;
}

// Either label may be missing; the other is still written.
void BlueprintUI::Show(const std::string& title, const std::string& description) {
  if (titleText) titleText->SetText(title);
  if (descriptionText) descriptionText->SetText(description);
}

void BlueprintUI::UpdateUIForRecipe(int recipeIndex) {
  if (!recipeBook) {
    Log::Warning("RecipeBook is not assigned to BlueprintUI!");
    Show(Shown("缺少配方书", "Missing RecipeBook"), Shown("无法显示配方信息.", "Cannot show recipe info."));
    return;
  }
  if (recipeIndex < 0 || recipeIndex >= static_cast<int>(recipeBook->recipes.size())) {
    Log::Warning("Invalid recipe index " + std::to_string(recipeIndex));
    Show(Shown("无效的配方编号", "Invalid Recipe Index"), "");
    return;
  }
  const Recipe& recipe = recipeBook->recipes[static_cast<size_t>(recipeIndex)];
  if (recipe.resultIndexes.empty()) {
    Show(Shown("没有有效的产物编号", "No valid product indexes"), "");
    return;
  }
  Show(ProductTitle(*recipeBook, recipe), CountedIngredients(*recipeBook, recipe));
}

// nextRecipeIndex is the one still to be handed out, hence the minus 1. Before the first it is 0,
// and the resulting -1 shows the invalid-index message.
void BlueprintUI::UpdateUI() { UpdateUIForRecipe(Blueprint::nextRecipeIndex - 1); }

}  // namespace cb

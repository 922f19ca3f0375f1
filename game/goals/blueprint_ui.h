#pragma once
// One card of the blueprint panel: the recipe's products as its title, the counted ingredients as
// its description.
#include <string>

#include "game/board/recipe_book.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Text;

class BlueprintUI : public Behaviour<BlueprintUI> {
 public:
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  SharedRecipeBook recipeBook;
  // Where a clone finds its own labels (clones keep the template's references).
  std::string titleTextPath = "Title Text";
  std::string descriptionTextPath = "Description Text";

  void UpdateUIForRecipe(int recipeIndex);
  // The last recipe the shop handed out.
  void UpdateUI();

  void OnCreate() override;

 private:
  void Show(const std::string& title, const std::string& description);
};

// "Wood x 2, Stone x 1": each kind once, in the order of its first occurrence, with its count.
std::string CountedIngredients(const RecipeBook& book, const Recipe& recipe);

}  // namespace cb

#pragma once
// A board object that reveals one recipe: its label names the recipe's products. The run keeps the
// set of recipes already discovered; a second blueprint for one of them removes itself at start-up,
// unless the load rebuilt it.
#include <set>
#include <string>

#include "game/board/recipe_book.h"
#include "platform/core/language.h"
#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class Text;

class Blueprint : public Behaviour<Blueprint> {
 public:
  // The next recipe the shop hands out.
  static inline ProcessWide<int> nextRecipeIndex{0};
  // Recipe indexes discovered during this run; only ever added to.
  static inline ProcessWide<std::set<int>> discoveredBlueprints{std::set<int>{}};

  SharedRecipeBook recipeBook;
  Ref<Text> blueprintText;
  // Where a clone finds its own label (clones keep the template's references).
  std::string blueprintTextPath = "Blueprint Text Canvas/Blueprint Text";
  int recipeIndex = 0;
  bool isAccidental = false;  // left by a first-time combination rather than bought
  bool isLoaded = false;      // rebuilt from the save
  std::string blueprintDescription;
  // The products' shown names, joined in the current language: "Wood or Stone", "木头或石头".
  std::string productNameString;

  static bool IsDiscovered(int recipeIdx);

  void InitializeBlueprint(int recipeIdx);

  void OnCreate() override;
  void OnStart() override;

 private:
  // Writes the label for recipeIndex in the current language; again at every switch.
  void ShowLabel();
  bool initialized_ = false;
  LanguageSubscription languageSubscription_;
};

// "Wood x 1, Stone x 1": every ingredient once per occurrence.
std::string BuildIngredientsString(const RecipeBook& book, const Recipe& recipe);

// Rebuilds the blueprint panel, when the scene has one.
void RefreshBlueprintPanel();

}  // namespace cb

#pragma once
// The catalogue shared at run time: element templates (position = element index) and recipes
// (position = recipe index). Built once from the content and never changed while the game runs;
// every user holds the same shared book.
#include <memory>
#include <string>
#include <vector>

#include "game/board/recipe.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

struct RecipeBook {
  std::vector<Recipe> recipes;
  std::vector<Ref<GameObject>> possibleElements;  // templates
  std::vector<ShownText> shownNames;               // position = element index; may be shorter
  std::vector<ShownText> shownPlurals;             // the same after a count above one; may be shorter

  // What the player reads for a kind in the current language: its shown name, or the template's
  // name where the content gives none; empty when the index has no template. After a count above
  // one, its plural where the content gives one ("2 Villagers").
  std::string ShownName(int elementIndex, int count = 1) const;

  // The template for an element index, or nullptr when the index is outside the catalogue.
  const GameObject* Template(int elementIndex) const;

  // A recipe is known by its position. C++ recipes are values, so a copy has no identity of its own;
  // identity here is the object itself: the index of a recipe reached through `recipes`, or -1 for
  // anything else (a copy included). Callers that need an index later carry the index.
  int FindRecipeIndex(const Recipe& recipe) const;

  // Recipe indexes in matching order: more ingredients first, book order among equals.
  std::vector<int> MatchingOrder() const;
};

using SharedRecipeBook = std::shared_ptr<const RecipeBook>;

}  // namespace cb

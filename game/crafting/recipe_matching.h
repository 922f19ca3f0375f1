#pragma once
// Which recipes the free elements around a drop can form, and which of them each recipe takes.
#include <map>
#include <vector>

#include "game/board/recipe.h"

namespace cb {

class Element;

// Element index -> free elements of that kind, in gathering order. A kind never maps to an empty list.
using IngredientPool = std::map<int, std::vector<Element*>>;

IngredientPool BuildIngredientPool(const std::vector<Element*>& elements);

// Every ingredient kind is present at least as often as the recipe lists it.
bool CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements);

// The ingredients, grouped by kind in the order each kind first appears in the recipe; within a
// kind, the ones gathered first. Only meaningful after CanFormRecipe.
std::vector<Element*> SelectElementsForRecipe(const Recipe& recipe, const IngredientPool& indexToElements);

// Takes the used elements out of the pool, dropping kinds that run empty.
void RemoveFromPool(IngredientPool& pool, const std::vector<Element*>& used);

struct RecipeBook;

// One combination a drop starts: the recipe and the ingredients it takes.
struct PlannedMatch {
  int recipeIndex = -1;
  std::vector<Element*> used;
};

// Every combination a drop over this pool starts, in the order it starts them: the largest recipe
// the pool can form first (book order among equals), its ingredients taken out, and again from the
// largest until a pass forms nothing. Recipes without ingredients never match.
std::vector<PlannedMatch> PlanMatches(const RecipeBook& book, IngredientPool pool);
// The same with the book's MatchingOrder already at hand (a caller that drops often keeps it).
std::vector<PlannedMatch> PlanMatches(const RecipeBook& book, IngredientPool pool, const std::vector<int>& order);

}  // namespace cb

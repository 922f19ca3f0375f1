/*
 * Plans a drop over a map from kind to free pieces: the first recipe in the given order that the
 * pool can form takes its pieces out, and the search starts again from the top. Testing and
 * selecting both count ingredients through ForEachRequiredCount, so they agree on what a recipe
 * takes. DropMatcher must give the same plan by its own route, so a change of rules here has to be
 * made there too.
 */
#include "game/crafting/recipe_matching.h"

#include <algorithm>
#include <utility>

#include "game/board/element.h"
#include "game/board/recipe_book.h"

namespace cb {
namespace {

// Calls visit(kind, required count) for each ingredient kind, in order of first appearance. A
// recipe lists a handful of ingredients, so counting in place beats building a list on every drop.
template <typename Visit>
void ForEachRequiredCount(const Recipe& recipe, Visit&& visit) {
  const std::vector<int>& kinds = recipe.ingredientIndexes;
  for (auto it = kinds.begin(); it != kinds.end(); ++it) {
    // For ingredients 3, 4, 3 this visits (3, 2) and then (4, 1); the second 3 is found earlier in
    // the list and skipped.
    if (std::find(kinds.begin(), it, *it) != it) continue;  // counted at its first appearance
    if (!visit(*it, static_cast<size_t>(std::count(it, kinds.end(), *it)))) return;
  }
}

}  // namespace

IngredientPool BuildIngredientPool(const std::vector<Element*>& elements) {
  IngredientPool pool;
  for (Element* e : elements) pool[e->elementIndex].push_back(e);
  return pool;
}

bool CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  // A recipe without ingredients visits nothing and stays formable, so callers have to rule it out
  // themselves.
  bool formable = true;
  ForEachRequiredCount(recipe, [&](int index, size_t count) {
    auto it = indexToElements.find(index);
    formable = it != indexToElements.end() && it->second.size() >= count;
    return formable;
  });
  return formable;
}

std::vector<Element*> SelectElementsForRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  std::vector<Element*> selected;
  selected.reserve(recipe.ingredientIndexes.size());
  ForEachRequiredCount(recipe, [&](int index, size_t count) {
    auto it = indexToElements.find(index);
    // A missing kind is skipped and a short one gives what it has, so without a prior
    // CanFormRecipe the selection can be smaller than the recipe.
    if (it == indexToElements.end()) return true;
    const size_t take = std::min(count, it->second.size());
    selected.insert(selected.end(), it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(take));
    return true;
  });
  return selected;
}

void RemoveFromPool(IngredientPool& pool, const std::vector<Element*>& used) {
  for (Element* e : used) {
    auto it = pool.find(e->elementIndex);
    if (it == pool.end()) continue;
    std::erase(it->second, e);
    // An emptied kind has to go, because PlanMatches takes an empty pool to mean that no pieces
    // are left.
    if (it->second.empty()) pool.erase(it);
  }
}

std::vector<PlannedMatch> PlanMatches(const RecipeBook& book, IngredientPool pool) {
  return PlanMatches(book, std::move(pool), book.MatchingOrder());
}

std::vector<PlannedMatch> PlanMatches(const RecipeBook& book, IngredientPool pool, const std::vector<int>& order) {
  std::vector<PlannedMatch> plan;
  bool started = true;
  while (started && !pool.empty()) {
    started = false;
    for (int recipeIndex : order) {
      const Recipe& recipe = book.recipes[static_cast<size_t>(recipeIndex)];
      // A recipe without ingredients would match forever.
      if (recipe.ingredientIndexes.empty() || !CanFormRecipe(recipe, pool)) continue;
      PlannedMatch match{recipeIndex, SelectElementsForRecipe(recipe, pool)};
      RemoveFromPool(pool, match.used);
      plan.push_back(std::move(match));
      started = true;
      // Back to the start of the order, as the same recipe may form again: four pieces of one kind
      // form a recipe of two twice, unless an earlier recipe takes them.
      break;
    }
  }
  return plan;
}

}  // namespace cb

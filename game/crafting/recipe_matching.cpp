#include "game/crafting/recipe_matching.h"

#include <algorithm>
#include <utility>

#include "game/board/element.h"
#include "game/board/recipe_book.h"

namespace cb {
namespace {

// Required count per kind, kinds in order of first appearance.
std::vector<std::pair<int, size_t>> RequiredCounts(const Recipe& recipe) {
  std::vector<std::pair<int, size_t>> counts;
  for (int index : recipe.ingredientIndexes) {
    auto it = std::find_if(counts.begin(), counts.end(), [index](const auto& c) { return c.first == index; });
    if (it == counts.end()) {
      counts.emplace_back(index, 1);
    } else {
      ++it->second;
    }
  }
  return counts;
}

}  // namespace

IngredientPool BuildIngredientPool(const std::vector<Element*>& elements) {
  IngredientPool pool;
  for (Element* e : elements) pool[e->elementIndex].push_back(e);
  return pool;
}

bool CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  for (const auto& [index, count] : RequiredCounts(recipe)) {
    auto it = indexToElements.find(index);
    if (it == indexToElements.end() || it->second.size() < count) return false;
  }
  return true;
}

std::vector<Element*> SelectElementsForRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  std::vector<Element*> selected;
  for (const auto& [index, count] : RequiredCounts(recipe)) {
    auto it = indexToElements.find(index);
    if (it == indexToElements.end()) continue;
    const size_t take = std::min(count, it->second.size());
    selected.insert(selected.end(), it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(take));
  }
  return selected;
}

void RemoveFromPool(IngredientPool& pool, const std::vector<Element*>& used) {
  for (Element* e : used) {
    auto it = pool.find(e->elementIndex);
    if (it == pool.end()) continue;
    std::erase(it->second, e);
    if (it->second.empty()) pool.erase(it);
  }
}

std::vector<PlannedMatch> PlanMatches(const RecipeBook& book, IngredientPool pool) {
  std::vector<PlannedMatch> plan;
  const std::vector<int> order = book.MatchingOrder();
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
      break;
    }
  }
  return plan;
}

}  // namespace cb

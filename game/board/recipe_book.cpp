/*
 * Answers lookups on the catalogue, with Template as the bounds check that ShownName relies on.
 */
#include "game/board/recipe_book.h"

#include <algorithm>
#include <numeric>

#include "platform/core/game_object.h"

namespace cb {

const GameObject* RecipeBook::Template(int elementIndex) const {
  if (elementIndex < 0 || elementIndex >= static_cast<int>(possibleElements.size())) return nullptr;
  return possibleElements[static_cast<size_t>(elementIndex)].Get();
}

std::string RecipeBook::ShownName(int elementIndex, int count) const {
  const GameObject* tmpl = Template(elementIndex);
  if (!tmpl) return "";
  // Template has already turned away negative indexes, so only the upper bound is tested here. A
  // count of 0 takes the plural too, and an empty plural falls through to the shown name.
  if (count != 1 && elementIndex < static_cast<int>(shownPlurals.size())) {
    const std::string& plural = shownPlurals[static_cast<size_t>(elementIndex)].Current();
    if (!plural.empty()) return plural;
  }
  if (elementIndex < static_cast<int>(shownNames.size())) {
    const std::string& shown = shownNames[static_cast<size_t>(elementIndex)].Current();
    if (!shown.empty()) return shown;
  }
  return tmpl->name;
}

int RecipeBook::FindRecipeIndex(const Recipe& recipe) const {
  for (size_t i = 0; i < recipes.size(); ++i) {
    // Compares addresses, not contents, so two recipes with equal fields stay distinct.
    if (&recipes[i] == &recipe) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> RecipeBook::MatchingOrder() const {
  std::vector<int> order(recipes.size());
  std::iota(order.begin(), order.end(), 0);
  // The sort must be stable to keep book order among equals: ingredient counts 2, 3, 2 give the
  // order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return recipes[static_cast<size_t>(a)].ingredientIndexes.size() >
           recipes[static_cast<size_t>(b)].ingredientIndexes.size();
  });
  return order;
}

}  // namespace cb

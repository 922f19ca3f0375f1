#include "game/crafting/element_combiner.h"

#include <algorithm>

#include "game/board/element.h"
#include "game/board/element_picked_up.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace cb {

void ElementCombiner::OnCreate() {
  if (Instance && Instance.Get() != this) {
    Remove(gameObject());
    return;
  }
  Instance = this;
  if (!recipeBook || recipeBook->recipes.empty()) Log::Warning("RecipeBook is not set or empty!");
}

void ElementCombiner::OnEnable() {
  if (Instance.Get() != this || pickedUpToken_ != 0) return;
  pickedUpToken_ = OnElementPickedUp.Add([self = Ref<ElementCombiner>(this)](Element* picked) {
    if (self) self->HandleElementPickedUp(picked);
  });
}

void ElementCombiner::OnDisable() { Unsubscribe(); }

void ElementCombiner::OnRemove() {
  Unsubscribe();
  if (Instance.Get() == this) Instance.Reset();
}

void ElementCombiner::Unsubscribe() {
  if (pickedUpToken_ == 0) return;
  OnElementPickedUp.Remove(pickedUpToken_);
  pickedUpToken_ = 0;
}

std::vector<Element*> ElementCombiner::GetNearbyElements(glm::vec3 center, float radius) const {
  std::vector<Element*> nearby;
  for (Collider* collider : Physics::OverlapSphere(center, radius, kAllLayers, TriggerInteraction::Collide)) {
    Element* element = collider->gameObject()->GetComponent<Element>();
    if (!element || element->isBeingCombined) continue;
    // An object with two colliders must not count as two ingredients.
    if (std::find(nearby.begin(), nearby.end(), element) != nearby.end()) continue;
    nearby.push_back(element);
  }
  return nearby;
}

bool ElementCombiner::CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  return cb::CanFormRecipe(recipe, indexToElements);
}

std::vector<Element*> ElementCombiner::SelectElementsForRecipe(const Recipe& recipe,
                                                               const IngredientPool& indexToElements) {
  return cb::SelectElementsForRecipe(recipe, indexToElements);
}

void ElementCombiner::TryStartCombination(glm::vec3 position, float radius) {
  const std::vector<Element*> elements = GetNearbyElements(position, radius);
  if (elements.empty() || !recipeBook) return;
  IngredientPool pool = BuildIngredientPool(elements);
  // Keep the book alive for the whole walk, whatever the processes started here do.
  const SharedRecipeBook book = recipeBook;
  const std::vector<int> order = book->MatchingOrder();

  // Each start takes its ingredients out of the pool, so the walk restarts from the largest recipe
  // and ends after a pass that forms nothing.
  bool started = true;
  while (started && !pool.empty()) {
    started = false;
    for (int recipeIndex : order) {
      const Recipe& recipe = book->recipes[static_cast<size_t>(recipeIndex)];
      // A recipe without ingredients would match forever.
      if (recipe.ingredientIndexes.empty() || !CanFormRecipe(recipe, pool)) continue;
      const std::vector<Element*> used = SelectElementsForRecipe(recipe, pool);
      glm::vec3 centre(0.0f);
      for (Element* e : used) centre += e->transform().Position();
      centre /= static_cast<float>(used.size());
      StartCombinationProcess(used, recipeIndex, centre);
      RemoveFromPool(pool, used);
      started = true;
      break;
    }
  }
}

}  // namespace cb

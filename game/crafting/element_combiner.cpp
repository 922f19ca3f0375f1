/*
 * Turns a drop into running combinations: colliders in reach are reduced to distinct free
 * elements, a matcher kept per book plans which recipes they form, and one process starts per
 * match at the mean position of its pieces. One combiner serves as Instance; a second one removes
 * its own object on creation. Only the Instance listens for picked-up elements, so OnCreate has to
 * run before OnEnable.
 */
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
  // A token of 0 means not subscribed. The test keeps a second enable from adding a second
  // handler, whose token would overwrite the first.
  if (Instance.Get() != this || pickedUpToken_ != 0) return;
  pickedUpToken_ = OnElementPickedUp.Add([self = Ref<ElementCombiner>(this)](Element* picked) {
    if (self) self->HandleElementPickedUp(picked);
  });
}

void ElementCombiner::OnDisable() { Unsubscribe(); }

void ElementCombiner::OnRemove() {
  Unsubscribe();
  // Removing a surplus combiner must leave the Instance in place.
  if (Instance.Get() == this) Instance.Reset();
}

void ElementCombiner::Unsubscribe() {
  if (pickedUpToken_ == 0) return;
  OnElementPickedUp.Remove(pickedUpToken_);
  pickedUpToken_ = 0;
}

void ElementCombiner::Gather(glm::vec3 center, float radius, Gathered& into) {
  Physics::OverlapSphere(center, radius, kAllLayers, TriggerInteraction::Collide, into.colliders);
  std::vector<Element*>& nearby = into.pieces;
  nearby.clear();
  for (Collider* collider : into.colliders) {
    Element* element = ElementOf(*collider);
    if (!element || element->isBeingCombined) continue;
    // An object with two colliders must not count as two ingredients.
    if (std::find(nearby.begin(), nearby.end(), element) != nearby.end()) continue;
    nearby.push_back(element);
  }
}

std::vector<Element*> ElementCombiner::GetNearbyElements(glm::vec3 center, float radius) const {
  Gathered gathered;
  Gather(center, radius, gathered);
  return std::move(gathered.pieces);
}

bool ElementCombiner::CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements) {
  return cb::CanFormRecipe(recipe, indexToElements);
}

std::vector<Element*> ElementCombiner::SelectElementsForRecipe(const Recipe& recipe,
                                                               const IngredientPool& indexToElements) {
  return cb::SelectElementsForRecipe(recipe, indexToElements);
}

const DropMatcher& ElementCombiner::Matcher(const SharedRecipeBook& book) {
  // Only a different book triggers a recount; recipes altered inside the same book would not reach
  // the matcher. The book must not be null here, which TryStartCombination checks first.
  if (matchedBook_ != book || !matcher_) {
    matcher_.emplace(*book);
    matchedBook_ = book;
  }
  return *matcher_;
}

void ElementCombiner::TryStartCombination(glm::vec3 position, float radius) {
  Gathered gathered = std::move(dropScratch_);
  Gather(position, radius, gathered);
  if (!gathered.pieces.empty() && recipeBook) {
    // Keep the book alive for the whole walk, whatever the processes started here do.
    const SharedRecipeBook book = recipeBook;
    // The whole plan is made before the first process starts, and its matches share no pieces.
    for (const PlannedMatch& match : Matcher(book).Plan(gathered.pieces)) {
      glm::vec3 centre(0.0f);
      for (Element* e : match.used) centre += e->transform().Position();
      // Never a division by zero, since recipes without ingredients are not planned. Pieces at x 1
      // and 3 give a centre at x 2.
      centre /= static_cast<float>(match.used.size());
      StartCombinationProcess(match.used, match.recipeIndex, centre);
    }
  }
  dropScratch_ = std::move(gathered);
}

}  // namespace cb

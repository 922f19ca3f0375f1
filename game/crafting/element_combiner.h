#pragma once
// The crafting manager of the game scene: after every drop it matches the free elements within reach
// against the recipe book and runs one timed combination per match.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/recipe_book.h"
#include "game/crafting/combination_process.h"
#include "game/crafting/drop_matcher.h"
#include "game/crafting/drop_preview.h"
#include "game/crafting/recipe_matching.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class Collider;
class Element;
class GameObject;

class ElementCombiner : public Behaviour<ElementCombiner> {
 public:
  static inline Ref<ElementCombiner> Instance;

  SharedRecipeBook recipeBook;
  Ref<GameObject> sliderTemplate;
  Ref<GameObject> sliderParent;
  // Boxed so the routine of a process can hold it across frames while the list changes.
  std::vector<std::unique_ptr<CombinationProcess>> activeCombinations;
  // Every element a completed combination makes, by element index (the chronicle listens).
  Event<int> OnElementProduced;

  ElementCombiner() = default;
  // A copy runs nothing: running processes belong to the manager that started them.
  ElementCombiner(const ElementCombiner& other)
      : Behaviour(other), recipeBook(other.recipeBook), sliderTemplate(other.sliderTemplate),
        sliderParent(other.sliderParent) {}

  // Matching (element_combiner.cpp).
  void TryStartCombination(glm::vec3 position, float radius);
  std::vector<Element*> GetNearbyElements(glm::vec3 center, float radius) const;
  static bool CanFormRecipe(const Recipe& recipe, const IngredientPool& indexToElements);
  static std::vector<Element*> SelectElementsForRecipe(const Recipe& recipe, const IngredientPool& indexToElements);

  // What a drop of `carried` at `centre` would start now, and what known recipes its pile still
  // needs (element_combiner_preview.cpp). Pieces being carried are no part of the pile.
  DropPreview PreviewDropAt(Element& carried, glm::vec3 centre, float radius) const;

  // Running combinations (combination_cycle.cpp).
  void StartCombinationProcess(const std::vector<Element*>& usedElements, int recipeIndex, glm::vec3 combineCenter);
  // A combination a loaded game had running, `elapsed` game seconds into its cycle. Ingredients that
  // are already taken leave it out.
  void ResumeCombinationProcess(const std::vector<Element*>& usedElements, int recipeIndex, float elapsed);
  Routine CombinationRoutine(CombinationProcess* process);
  void CompleteCombination(CombinationProcess& process);
  void CancelCombination(CombinationProcess& process, bool removeFromList);
  void HandleElementPickedUp(Element* pickedElement);
  void CheckForTaskUpdates(int producedIndex);
  static int GetWeightedResultIndex(const Recipe& recipe);

  bool IsActive(const CombinationProcess* process) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  void Unsubscribe();
  void RemoveFromActive(const CombinationProcess* process);
  void StartCycle(CombinationProcess* process);
  const DropMatcher& Matcher(const SharedRecipeBook& book);
  // What a drop gathers: the colliders within reach, then their free pieces, each once.
  struct Gathered {
    std::vector<Collider*> colliders;
    std::vector<Element*> pieces;
  };
  static void Gather(glm::vec3 center, float radius, Gathered& into);
  int pickedUpToken_ = 0;
  // Lent to each drop and handed back after it, so a drop allocates nothing to gather (a drop set
  // off by a process that one starts finds it empty and gathers into buffers of its own).
  Gathered dropScratch_;
  // The book made ready for drops once per book rather than on every drop; the book is held so
  // that its matcher can never be taken for another one's.
  SharedRecipeBook matchedBook_;
  std::optional<DropMatcher> matcher_;
};

}  // namespace cb

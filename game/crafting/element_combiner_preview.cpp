// ElementCombiner: the preview of a drop that has not happened yet.
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "platform/core/game_object.h"

namespace cb {

DropPreview ElementCombiner::PreviewDropAt(Element& carried, glm::vec3 centre, float radius) const {
  // Without a book there is nothing to match, and the preview stays empty.
  if (!recipeBook) return {};
  std::vector<Element*> pile;
  for (Element* e : GetNearbyElements(centre, radius)) {
    // A piece with no DraggableObject cannot be in the hand, so it counts as part of the pile; one
    // being dragged does not.
    const DraggableObject* drag = e->gameObject()->GetComponent<DraggableObject>();
    if (!drag || !drag->isDragging) pile.push_back(e);
  }
  return PreviewDrop(*recipeBook, carried, pile, [](int recipe) { return IsBlueprintDiscovered(recipe); });
}

}  // namespace cb

/*
 * Resolves a kind's text in three steps: the hook when it is filled, then the template's name,
 * then "#" and the index.
 */
#include "game/board/element_names.h"

#include "game/board/recipe_book.h"
#include "platform/core/game_object.h"

namespace cb {

std::string ShownElementName(const RecipeBook& book, int elementIndex) {
  if (const auto& shown = ElementNames::shown.Get()) return shown(elementIndex);
  if (const GameObject* tmpl = book.Template(elementIndex)) return tmpl->name;
  return "#" + std::to_string(elementIndex);
}

}  // namespace cb

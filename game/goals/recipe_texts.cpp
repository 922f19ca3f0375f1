/*
 * Picks the fixed fallback words by language and builds product names from the book's shown name,
 * capitalized.
 */
#include "game/goals/recipe_texts.h"

#include "game/goals/capitalize.h"
#include "platform/core/language.h"

namespace cb {

std::string UnknownElementText() { return Shown("未知", "Unknown"); }
std::string InvalidIndexText() { return Shown("无效编号", "InvalidIndex"); }

std::string ShownProductName(const RecipeBook& book, int elementIndex) {
  return CapitalizeFirstLetter(book.ShownName(elementIndex));
}

}  // namespace cb

/*
 * Each call asks Shown again, so no separator outlives a language change.
 */
#include "game/board/recipe_words.h"

#include "platform/core/language.h"

namespace cb {

std::string ProductSeparator() { return Shown("或", " or "); }
std::string IngredientSeparator() { return Shown("、", ", "); }

}  // namespace cb

#pragma once
// The words the blueprint labels and cards put around element names, in the current language; the
// separators are the board's (game/board/recipe_words.h), shared with the drop preview.
#include <string>

#include "game/board/recipe_book.h"
#include "game/board/recipe_words.h"

namespace cb {

std::string UnknownElementText();   // "未知" / "Unknown"
std::string InvalidIndexText();     // "无效编号" / "InvalidIndex"

// A kind's shown name with a capital first letter, for labels and card titles.
std::string ShownProductName(const RecipeBook& book, int elementIndex);

}  // namespace cb

#pragma once
// The words the blueprint labels and cards put around element names, in the current language.
// Chinese joins alternatives with "或" and lists with "、"; English keeps " or " and ", ".
#include <string>

#include "game/board/recipe_book.h"

namespace cb {

std::string ProductSeparator();     // "或" / " or "
std::string IngredientSeparator();  // "、" / ", "
std::string UnknownElementText();   // "未知" / "Unknown"
std::string InvalidIndexText();     // "无效编号" / "InvalidIndex"

// A kind's shown name with a capital first letter, for labels and card titles.
std::string ShownProductName(const RecipeBook& book, int elementIndex);

}  // namespace cb

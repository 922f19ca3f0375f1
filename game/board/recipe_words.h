#pragma once
// The words put between element names wherever recipes are told (the drop preview, blueprint
// labels and cards), in the current language: Chinese joins alternatives with "或" and lists with
// "、", no spaces; English with " or " and ", ".
#include <string>

namespace cb {

std::string ProductSeparator();     // "或" / " or "
std::string IngredientSeparator();  // "、" / ", "

}  // namespace cb

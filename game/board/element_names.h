#pragma once
// The name a player reads for an element kind. The content's string table fills the hook with the
// shown names in the current language; without it the template's name (the content key) is shown.
#include <functional>
#include <string>

#include "platform/core/process_wide.h"

namespace cb {

struct RecipeBook;

struct ElementNames {
  static inline ProcessWide<std::function<std::string(int elementIndex)>> shown{nullptr};
};

std::string ShownElementName(const RecipeBook& book, int elementIndex);

}  // namespace cb

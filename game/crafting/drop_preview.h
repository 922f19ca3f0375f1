#pragma once
// What a drop would do, told before the player lets go: the combinations it would start (results,
// time, what is used up) and, when it would start none, the known recipes the pile is part of with
// what each still needs. Also what a piece takes part in, for the hover list.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/board/recipe_book.h"

namespace cb {

class Element;

struct PreviewStart {
  int recipeIndex = -1;
  std::vector<Element*> ingredients;  // valid for the frame the preview was made in
};

struct PreviewMissing {
  int recipeIndex = -1;
  std::vector<std::pair<int, int>> needs;  // element index, how many more
};

struct DropPreview {
  std::vector<PreviewStart> starts;
  std::vector<PreviewMissing> missing;  // only when nothing would start
  bool Empty() const { return starts.empty() && missing.empty(); }
};

// `pile` holds the free pieces in reach of the drop (the carried one left out); `isKnown` tells the
// recipes the player has discovered. A pile that would start nothing and shares no ingredient with
// a known recipe of the carried kind previews nothing.
DropPreview PreviewDrop(const RecipeBook& book, Element& carried, const std::vector<Element*>& pile,
                        const std::function<bool(int recipeIndex)>& isKnown);

// Known recipes that take this kind, in book order.
std::vector<int> KnownRecipesWith(const RecipeBook& book, int elementIndex,
                                  const std::function<bool(int recipeIndex)>& isKnown);

// The texts the player reads, in the current language. `name` gives an element kind's shown name.
// What the player reads for a kind, `count` of them (its plural after a count above one).
using ShownNameOf = std::function<std::string(int elementIndex, int count)>;
std::string DescribeResults(const Recipe& recipe, const ShownNameOf& name);
std::string DescribePreview(const RecipeBook& book, const DropPreview& preview, const ShownNameOf& name);
// "房子 = 3 木头 + 2 石头" per line.
std::string DescribeRecipes(const RecipeBook& book, const std::vector<int>& recipes, const ShownNameOf& name);

}  // namespace cb

/*
 * Works out what letting go of a carried piece would do and puts it into words. PreviewDrop plans
 * with the same PlanMatches rules as a real drop; only when that starts nothing does it look for
 * known recipes that the carried piece and the pile both belong to. The Describe functions then
 * turn recipe indexes back into text, so they need the same book the indexes came from, and they
 * do not check the range. Piece and product names come from the caller's name function.
 */
#include "game/crafting/drop_preview.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "game/board/element.h"
#include "game/board/recipe_words.h"
#include "game/crafting/recipe_matching.h"
#include "platform/core/language.h"

namespace cb {
namespace {

constexpr size_t kMostMissingShown = 3;

// Required count per kind, in order of first appearance.
std::vector<std::pair<int, int>> Counted(const std::vector<int>& indexes) {
  // A linear search keeps the order of first appearance, which a map would lose: {4, 3, 4} gives
  // {4, 2}, {3, 1}.
  std::vector<std::pair<int, int>> counts;
  for (int index : indexes) {
    auto it = std::find_if(counts.begin(), counts.end(), [index](const auto& c) { return c.first == index; });
    if (it == counts.end()) {
      counts.emplace_back(index, 1);
    } else {
      ++it->second;
    }
  }
  return counts;
}

// A stream leaves out trailing zeros, so 2.0 reads "2" and 2.5 reads "2.5"; std::to_string would
// give "2.000000".
std::string Seconds(float seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

// "2 Villagers", "1 石头".
std::string Amount(int count, int kind, const ShownNameOf& name) { return std::to_string(count) + " " + name(kind, count); }

std::string Joined(const std::vector<std::string>& parts, const std::string& glue) {
  std::string text;
  // The glue goes before each part but the first, so no parts give an empty text and one part
  // stands alone.
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? glue : "") + parts[i];
  return text;
}

std::string DescribeStart(const RecipeBook& book, const PreviewStart& start, const ShownNameOf& name) {
  const Recipe& recipe = book.recipes[static_cast<size_t>(start.recipeIndex)];
  std::vector<std::string> usedUp;
  for (const Element* e : start.ingredients) {
    // Pieces that are not destructable stay out of the used-up list; if no other kind of piece
    // takes part, the text says that nothing is used up.
    if (!e->isDestructable) continue;
    const std::string n = name(e->elementIndex, 1);
    // The count is the uses left before this combination: 3 reads "(3 uses)", while a piece with
    // one use or fewer shows its name alone.
    usedUp.push_back(e->usesLeft > 1 ? n + Shown(" (" + std::to_string(e->usesLeft) + " 次)",
                                                 " (" + std::to_string(e->usesLeft) + " uses)")
                                     : n);
  }
  const std::string time = Shown(Seconds(recipe.timeToMake) + " 秒", Seconds(recipe.timeToMake) + " s");
  const std::string spent = usedUp.empty() ? Shown("什么都不用掉", "uses up nothing")
                                           : Shown("用掉 ", "uses up ") + Joined(usedUp, IngredientSeparator());
  return DescribeResults(recipe, name) + " · " + time + " · " + spent;
}

std::string DescribeMissing(const RecipeBook& book, const PreviewMissing& missing, const ShownNameOf& name) {
  const Recipe& recipe = book.recipes[static_cast<size_t>(missing.recipeIndex)];
  std::vector<std::string> needs;
  for (const auto& [kind, count] : missing.needs) needs.push_back(Amount(count, kind, name));
  return DescribeResults(recipe, name) + Shown(": 还需 ", ": needs ") + Joined(needs, IngredientSeparator());
}

}  // namespace

DropPreview PreviewDrop(const RecipeBook& book, Element& carried, const std::vector<Element*>& pile,
                        const std::function<bool(int recipeIndex)>& isKnown) {
  DropPreview preview;
  // The carried piece goes in first, so a match that takes its kind takes it ahead of the pile's.
  // It is skipped in the pile, or one piece would count as two ingredients.
  std::vector<Element*> all{&carried};
  for (Element* e : pile)
    if (e != &carried) all.push_back(e);
  for (PlannedMatch& match : PlanMatches(book, BuildIngredientPool(all)))
    preview.starts.push_back({match.recipeIndex, std::move(match.used)});
  // Calling an empty std::function throws, so without isKnown the preview ends with the starts
  // alone.
  if (!preview.starts.empty() || !isKnown) return preview;

  std::map<int, int> have;
  for (const Element* e : all) ++have[e->elementIndex];
  // Counted without the carried piece, unlike have: a recipe must share something with the pile
  // itself, not just with what is in the hand.
  std::map<int, int> inPile;
  for (const Element* e : pile)
    if (e != &carried) ++inPile[e->elementIndex];
  for (size_t r = 0; r < book.recipes.size(); ++r) {
    const Recipe& recipe = book.recipes[r];
    if (!isKnown(static_cast<int>(r))) continue;
    const std::vector<std::pair<int, int>> required = Counted(recipe.ingredientIndexes);
    const bool takesCarried = std::any_of(required.begin(), required.end(),
                                          [&](const auto& c) { return c.first == carried.elementIndex; });
    // Another piece of the carried kind is enough. Carrying a 3 over a pile of one 3, a known
    // recipe of 3, 3, 4 passes both tests and lacks one 4.
    const bool sharesPile = std::any_of(required.begin(), required.end(),
                                        [&](const auto& c) { return inPile.count(c.first) > 0; });
    if (!takesCarried || !sharesPile) continue;
    PreviewMissing missing{static_cast<int>(r), {}};
    // Looking up a kind that is not there adds it to have with a count of 0, so it is short by its
    // full count; three required and one at hand leaves two.
    for (const auto& [kind, count] : required)
      if (const int short_ = count - have[kind]; short_ > 0) missing.needs.emplace_back(kind, short_);
    if (!missing.needs.empty()) preview.missing.push_back(std::move(missing));
  }
  // The closest ones first: what the player is most likely building.
  auto total = [](const PreviewMissing& m) {
    int n = 0;
    for (const auto& need : m.needs) n += need.second;
    return n;
  };
  // Ranked by pieces still lacking, not by kinds: one kind short by 3 comes after two kinds short
  // by 1 each. The stable sort leaves ties in book order, and the cut below must follow it to keep
  // the closest.
  std::stable_sort(preview.missing.begin(), preview.missing.end(),
                   [&](const PreviewMissing& a, const PreviewMissing& b) { return total(a) < total(b); });
  if (preview.missing.size() > kMostMissingShown) preview.missing.resize(kMostMissingShown);
  return preview;
}

std::vector<int> KnownRecipesWith(const RecipeBook& book, int elementIndex,
                                  const std::function<bool(int recipeIndex)>& isKnown) {
  std::vector<int> found;
  for (size_t r = 0; r < book.recipes.size(); ++r) {
    const std::vector<int>& ingredients = book.recipes[r].ingredientIndexes;
    // An empty isKnown finds nothing. A recipe that lists the kind several times is still reported
    // once.
    if (isKnown && isKnown(static_cast<int>(r)) &&
        std::find(ingredients.begin(), ingredients.end(), elementIndex) != ingredients.end())
      found.push_back(static_cast<int>(r));
  }
  return found;
}

std::string DescribeResults(const Recipe& recipe, const ShownNameOf& name) {
  std::vector<std::string> parts;
  // With spawnAllResults the results come together, so repeats are counted: two of one kind and
  // one of another read as "2 A + B". Otherwise they are alternatives, and a repeated kind is
  // named once without a count.
  if (recipe.spawnAllResults) {
    for (const auto& [kind, count] : Counted(recipe.resultIndexes))
      parts.push_back(count > 1 ? Amount(count, kind, name) : name(kind, 1));
    return Joined(parts, " + ");
  }
  // Joined like the blueprint labels and cards: "木头或树苗", "Wood or Sapling".
  for (const auto& [kind, count] : Counted(recipe.resultIndexes)) parts.push_back(name(kind, 1));
  return Joined(parts, ProductSeparator());
}

std::string DescribePreview(const RecipeBook& book, const DropPreview& preview, const ShownNameOf& name) {
  std::vector<std::string> lines;
  // PreviewDrop fills at most one of the two lists, so its previews read either as starts or as
  // missing pieces; an empty preview gives an empty text.
  for (const PreviewStart& start : preview.starts) lines.push_back(DescribeStart(book, start, name));
  for (const PreviewMissing& missing : preview.missing) lines.push_back(DescribeMissing(book, missing, name));
  return Joined(lines, "\n");
}

std::string DescribeRecipes(const RecipeBook& book, const std::vector<int>& recipes, const ShownNameOf& name) {
  std::vector<std::string> lines;
  for (int r : recipes) {
    const Recipe& recipe = book.recipes[static_cast<size_t>(r)];
    std::vector<std::string> ingredients;
    for (const auto& [kind, count] : Counted(recipe.ingredientIndexes)) ingredients.push_back(Amount(count, kind, name));
    lines.push_back(DescribeResults(recipe, name) + " = " + Joined(ingredients, " + "));
  }
  return Joined(lines, "\n");
}

}  // namespace cb

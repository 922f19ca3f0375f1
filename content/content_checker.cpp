/*
 * Goes over one loaded GameContent and collects a message for each broken rule it finds, instead
 * of stopping at the first. CheckContent wraps the content in a Checker and calls Run, which makes
 * one pass per subject. The passes share a single list of messages, so these come out in pass
 * order, and an empty list means that no rule tested here was broken. An index that is out of
 * range is reported or skipped, not used for a lookup, so a later pass can still run on content an
 * earlier one complained about.
 */
#include "content/content_checker.h"

#include <algorithm>
#include <set>

namespace cb {
namespace {

// The highest position in kFixedKinds is 33, so 34 entries are the fewest that fill all of them.
constexpr int kMinimumKinds = 34;
// Must agree with the blueprint row of kFixedKinds and with the 24 written out in the message of
// CheckElements.
constexpr int kBlueprintIndex = 24;
// The message in CheckShop spells this value out as text, so the two change together.
constexpr float kExcludedCentreHalfSide = 10.0f;

// One list position that the data must fill in a given way. CheckFixedKinds tests just the parts
// that are set: a null name, a null behaviour or a false food flag skips that test and forbids
// nothing.
struct FixedKind {
  int index;
  const char* name;       // nullptr: any name
  bool food;              // needs a food look
  const char* behaviour;  // nullptr: none required
};

// A look of its own for each cooked food, and "food" for any other dish.
bool IsFoodLook(const std::string& mesh) {
  // Exact, case-sensitive match, used in both directions: CheckElements refuses these looks
  // outside the food positions, CheckFixedKinds demands one where the food flag is set.
  return mesh == "food" || mesh == "bread" || mesh == "roast" || mesh == "stew";
}

// Game code refers to these positions by number; food at 6, 17, 22 and 33 is fed by index.
const FixedKind kFixedKinds[] = {
    {0, "villager", false, "Human"}, {3, "wood", false, nullptr},
    {4, "stone", false, nullptr},    {6, "berry", false, nullptr},
    {11, "house", false, nullptr},   {17, nullptr, true, nullptr},
    {22, nullptr, true, nullptr},    {24, "blueprint", false, "Blueprint"},
    {33, nullptr, true, nullptr},
};

// Wider than the food flag in kFixedKinds: 6 is listed here but has food false there, so the berry
// may wear a food look without being required to.
bool IsFoodIndex(int i) { return i == 6 || i == 17 || i == 22 || i == 33; }

// Keeps a reference to the content, which must outlive it, and is meant for one Run: the messages
// are not cleared, so a second call would return the first call's messages again with the new
// ones.
class Checker {
 public:
  explicit Checker(const GameContent& c) : c_(c) {}

  // No pass reads what another one found, so the order of these calls decides nothing but the
  // order of the messages.
  std::vector<std::string> Run() {
    CheckElements();
    CheckFixedKinds();
    CheckRecipes();
    CheckBoard();
    CheckShop();
    CheckTasks();
    CheckBattle();
    CheckReachable();
    CheckShownTexts();
    return problems_;
  }

 private:
  // The size is cast to int so that the comparison stays signed. With no elements loaded, no index
  // is in range.
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(c_.elements.size()); }

  // Looks the element up without a test, so callers pass a loop counter or an index that InRange
  // has accepted. Position 4 named stone gives: elements.json: entry 4 ("stone").
  std::string ElementLabel(size_t i) const {
    return "elements.json: entry " + std::to_string(i) + " (\"" + c_.elements[i].name + "\")";
  }

  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  // Reports every bad index of the list, not just the first. With 34 elements, the list 3, 40, -1
  // gives two messages, for 40 and -1, both quoting the range 0..33.
  void CheckIndexes(const std::string& where, const char* field, const std::vector<int>& indexes) {
    for (size_t k = 0; k < indexes.size(); ++k) {
      if (!InRange(indexes[k])) {
        Problem(where + ": field \"" + field + "\": index " + std::to_string(indexes[k]) +
                " is not an element index (0.." + std::to_string(c_.elements.size() - 1) + ")");
      }
    }
  }

  void CheckElements() {
    // Too few kinds does not end the pass: the entries that do exist are still checked below.
    if (c_.elements.size() < static_cast<size_t>(kMinimumKinds)) {
      Problem("elements.json: " + std::to_string(c_.elements.size()) + " kinds; at least " +
              std::to_string(kMinimumKinds) + " are needed (indexes 0.." +
              std::to_string(kMinimumKinds - 1) + ")");
    }
    // Names have to be unique because ApplyTextTable finds an element's texts by name, so two
    // entries with one name would share them. The later entry gets the message.
    std::set<std::string> names;
    for (size_t i = 0; i < c_.elements.size(); ++i) {
      const ElementDefinition& e = c_.elements[i];
      const std::string where = ElementLabel(i);
      // Recipes, board, shop and death drops are resolved by position in this list. An entry moved
      // without renumbering would silently turn those references into another kind, and this
      // comparison exposes that.
      if (e.elementIndex != static_cast<int>(i)) {
        Problem(where + ": field \"elementIndex\": " + std::to_string(e.elementIndex) +
                " differs from its position " + std::to_string(i));
      }
      if (!names.insert(e.name).second) Problem(where + ": field \"name\": used by an earlier entry");
      // Comparing the two flags catches a mismatch either way. ReadElement fills in default
      // settings for a listed behaviour, so for content from the loader this reports settings
      // whose behaviour is not listed.
      if (e.human.has_value() != e.HasBehaviour("Human")) {
        Problem(where + ": field \"human\": settings and the \"Human\" behaviour go together");
      }
      if (e.animal.has_value() != e.HasBehaviour("Animal")) {
        Problem(where + ": field \"animal\": settings and the \"Animal\" behaviour go together");
      }
      if ((e.human || e.animal) && !e.draggable) {
        Problem(where + ": field \"draggable\": villagers and animals must be draggable");
      }
      // This keeps the behaviour away from other positions. That 24 itself carries it is tested in
      // CheckFixedKinds.
      if (e.HasBehaviour("Blueprint") && i != static_cast<size_t>(kBlueprintIndex)) {
        Problem(where + ": field \"behaviours\": only index 24 may carry \"Blueprint\"");
      }
      if (IsFoodLook(e.look.mesh) && !IsFoodIndex(static_cast<int>(i))) {
        Problem(where + ": field \"look.mesh\": \"" + e.look.mesh +
                "\" looks edible but only 6, 17, 22 and 33 feed villagers");
      }
      if (e.price < 0) Problem(where + ": field \"price\": must not be negative");
      if (e.human && e.human->health < 1) Problem(where + ": field \"human.health\": must be at least 1");
      if (e.animal) {
        const AnimalSettings& a = *e.animal;
        if (a.maxHealth < 1) Problem(where + ": field \"animal.maxHealth\": must be at least 1");
        if (a.moveSpeed < 0.0f) Problem(where + ": field \"animal.moveSpeed\": must not be negative");
        if (a.directionChangeInterval <= 0.0f) {
          Problem(where + ": field \"animal.directionChangeInterval\": must be greater than 0");
        }
        CheckIndexes(where, "animal.deathSpawnObjects", a.deathSpawnObjects);
      }
    }
  }

  void CheckFixedKinds() {
    for (const FixedKind& fixed : kFixedKinds) {
      if (!InRange(fixed.index)) continue;  // the kind count is reported once already
      const ElementDefinition& e = c_.elements[fixed.index];
      const std::string where = ElementLabel(fixed.index);
      // The null test has to come first, because comparing a std::string with a null pointer is
      // undefined.
      if (fixed.name != nullptr && e.name != fixed.name) {
        Problem(where + ": field \"name\": index " + std::to_string(fixed.index) + " must be the \"" +
                fixed.name + "\" kind");
      }
      if (fixed.food && !IsFoodLook(e.look.mesh)) {
        Problem(where + ": field \"look.mesh\": index " + std::to_string(fixed.index) +
                " is a food kind and needs a food look (bread, roast, stew or food)");
      }
      if (fixed.behaviour != nullptr && !e.HasBehaviour(fixed.behaviour)) {
        Problem(where + ": field \"behaviours\": index " + std::to_string(fixed.index) + " must carry \"" +
                fixed.behaviour + "\"");
      }
    }
  }

  void CheckRecipes() {
    std::vector<std::vector<int>> seen;
    for (size_t r = 0; r < c_.recipes.size(); ++r) {
      const Recipe& recipe = c_.recipes[r];
      const std::string where = "recipes.json: entry " + std::to_string(r);
      if (recipe.ingredientIndexes.empty()) {
        Problem(where + ": field \"ingredientIndexes\": a recipe needs at least one ingredient");
      }
      if (recipe.resultIndexes.empty()) Problem(where + ": field \"resultIndexes\": a recipe needs a result");
      // Written as a negated comparison so that a NaN, which compares false with everything, is
      // reported as well. The same form is used for spawnRange and the battle settings.
      if (!(recipe.timeToMake > 0.0f)) Problem(where + ": field \"timeToMake\": must be greater than 0");
      // Fewer weights than results, or none, is accepted here, unlike in the shop, where a weight
      // list that is present must match the candidates one to one.
      if (recipe.resultWeights.size() > recipe.resultIndexes.size()) {
        Problem(where + ": field \"resultWeights\": more weights than results");
      }
      CheckIndexes(where, "ingredientIndexes", recipe.ingredientIndexes);
      CheckIndexes(where, "resultIndexes", recipe.resultIndexes);
      // Sorting a copy makes order irrelevant while repeats still count: 3, 0, 3 and 0, 3, 3 are
      // the same recipe, but 0, 3 is a different one.
      std::vector<int> sorted = recipe.ingredientIndexes;
      std::sort(sorted.begin(), sorted.end());
      for (size_t earlier = 0; earlier < seen.size(); ++earlier) {
        // Empty lists are left out since they were reported above. A third recipe with the same
        // ingredients gets two messages, one for each earlier twin.
        if (!sorted.empty() && seen[earlier] == sorted) {
          Problem(where + ": field \"ingredientIndexes\": same ingredients as entry " + std::to_string(earlier) +
                  ", which always matches first");
        }
      }
      // Added after the comparison, so that a recipe does not match itself, and added even when
      // empty, so that a position in this list stays equal to the entry number used in the
      // message.
      seen.push_back(sorted);
    }
  }

  void CheckBoard() {
    for (size_t i = 0; i < c_.startingBoard.size(); ++i) {
      const BoardPlacement& p = c_.startingBoard[i];
      if (!InRange(p.elementIndex)) {
        Problem("board.json: entry " + std::to_string(i) + ": field \"elementIndex\": index " +
                std::to_string(p.elementIndex) + " is not an element index");
      }
    }
  }

  // No weights at all is accepted. Otherwise there must be one per candidate, so 2 weights for 3
  // candidates is a problem.
  void CheckShopLevel(const char* indexesField, const std::vector<int>& indexes, const char* weightsField,
                      const std::vector<int>& weights) {
    if (indexes.empty()) Problem(std::string("shop.json: field \"") + indexesField + "\": no candidates");
    CheckIndexes("shop.json", indexesField, indexes);
    if (!weights.empty() && weights.size() != indexes.size()) {
      Problem(std::string("shop.json: field \"") + weightsField + "\": " + std::to_string(weights.size()) +
              " weights for " + std::to_string(indexes.size()) + " candidates");
    }
  }

  void CheckShop() {
    CheckShopLevel("level1Indexes", c_.shop.level1Indexes, "level1Weights", c_.shop.level1Weights);
    CheckShopLevel("level2Indexes", c_.shop.level2Indexes, "level2Weights", c_.shop.level2Weights);
    // At 10 or less every landing point falls in the excluded centre and a purchase spawns nothing.
    if (!(c_.shop.spawnRange > kExcludedCentreHalfSide)) {
      Problem("shop.json: field \"spawnRange\": must be greater than 10");
    }
  }

  // Compares the two lists both ways, so a name changed on one side alone gives two messages: one
  // for the reported name without a task, one for the task nobody reports. TaskNamesMatch is also
  // what ApplyTextTable uses.
  void CheckTasks() {
    const std::vector<Task_>& tasks = c_.tasks.tasks;
    for (const std::string& reported : ReportedTaskNames()) {
      const bool present = std::any_of(tasks.begin(), tasks.end(),
                                       [&](const Task_& t) { return TaskNamesMatch(t.taskName, reported); });
      if (!present) Problem("tasks.json: no task named \"" + reported + "\", which the gameplay reports");
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
      const std::string where = "tasks.json: entry " + std::to_string(i) + " (\"" + tasks[i].taskName + "\")";
      const std::vector<std::string>& names = ReportedTaskNames();
      // A task nobody reports never completes, and then the shop never reaches level 2.
      if (std::none_of(names.begin(), names.end(),
                       [&](const std::string& n) { return TaskNamesMatch(tasks[i].taskName, n); })) {
        Problem(where + ": field \"taskName\": the gameplay never reports this name, so it cannot complete");
      }
      if (tasks[i].requiredAmount < 1) Problem(where + ": field \"requiredAmount\": must be at least 1");
    }
  }

  // Every language has a text for every element and task, and the table names nothing else.
  void RequireShown(const std::string& where, const char* what, const ShownText& shown) {
    // Each language is reported separately. The loader turns an absent language into an empty
    // text, so both cases end here.
    for (Language language : {Language::Chinese, Language::English}) {
      if (shown.In(language).empty()) {
        Problem(where + ": no \"" + std::string(LanguageCode(language)) + "\" " + what + " in texts.json");
      }
    }
  }

  void CheckShownTexts() {
    std::set<std::string> elementNames;
    for (size_t i = 0; i < c_.elements.size(); ++i) {
      elementNames.insert(c_.elements[i].name);
      RequireShown(ElementLabel(i), "shown name", c_.elements[i].shownName);
      // A count above one reads "2 Villagers": a mass noun gives its name again ("3 Wood").
      if (!c_.texts.englishPlurals.count(c_.elements[i].name))
        Problem(ElementLabel(i) + ": no \"enPlural\" (the English name after a count above one) in texts.json");
    }
    const std::vector<Task_>& tasks = c_.tasks.tasks;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const std::string where = "tasks.json: entry " + std::to_string(i) + " (\"" + tasks[i].taskName + "\")";
      RequireShown(where, "shown name", tasks[i].shownName);
      RequireShown(where, "shown description", tasks[i].shownDescription);
    }
    // Element names are compared exactly and task names through TaskNamesMatch, just as
    // ApplyTextTable looks them up. An entry reported here is one whose text would not be shown.
    for (const auto& [name, shown] : c_.texts.elements)
      if (!elementNames.count(name)) Problem("texts.json: element \"" + name + "\": no element of that name");
    // By entry, not by a structured binding: the browser's compiler cannot capture those in a lambda.
    for (const auto& entry : c_.texts.tasks) {
      const std::string& name = entry.first;
      if (std::none_of(tasks.begin(), tasks.end(), [&](const Task_& t) { return TaskNamesMatch(t.taskName, name); }))
        Problem("texts.json: task \"" + name + "\": no task of that name");
    }
  }

  void CheckBattle() {
    const BattleSettings& b = c_.battle;
    if (b.damageToHuman < 1) Problem("battle.json: field \"damageToHuman\": must be at least 1");
    if (b.damageFromOneHuman < 1) Problem("battle.json: field \"damageFromOneHuman\": must be at least 1");
    if (!(b.attackInterval > 0.0f)) Problem("battle.json: field \"attackInterval\": must be greater than 0");
    // Both ends are allowed: 0 and 1 pass, 1.5 does not.
    if (!(b.chanceAnimalAttacks >= 0.0f && b.chanceAnimalAttacks <= 1.0f)) {
      Problem("battle.json: field \"chanceAnimalAttacks\": must be from 0 to 1");
    }
    if (!(b.battleRadius > 0.0f)) Problem("battle.json: field \"battleRadius\": must be greater than 0");
  }

  // What the player can ever hold: the starting board and the shop, then, until nothing changes,
  // the results of every recipe whose ingredient kinds are all held (and the blueprint its first
  // completion leaves), and the death drops of every held animal.
  void CheckReachable() {
    // Flags by element position. They are set and not cleared again, which is why the search below
    // must come to an end.
    std::vector<bool> held(c_.elements.size(), false);
    // Returns true just when the kind is newly held, so callers can tell progress from repetition.
    // Bad indexes are ignored here, as the other passes report them.
    auto hold = [&](int index) {
      if (InRange(index) && !held[index]) {
        held[index] = true;
        return true;
      }
      return false;
    };
    for (const BoardPlacement& p : c_.startingBoard) hold(p.elementIndex);
    for (int i : c_.shop.level1Indexes) hold(i);
    // Level 2 candidates count from the start, without asking whether the tasks can be completed.
    for (int i : c_.shop.level2Indexes) hold(i);

    // Sweeps until a whole pass adds nothing. Say 3 is on the board, recipe 0 makes 7 from 5 and
    // recipe 1 makes 5 from 3: the first sweep passes over recipe 0 and adds 5, the second adds 7,
    // and one that adds nothing ends the loop.
    for (bool changed = true; changed;) {
      changed = false;
      for (const Recipe& recipe : c_.recipes) {
        // all_of is true for an empty range, so without this line a recipe with no ingredients
        // would count as makeable.
        if (recipe.ingredientIndexes.empty()) continue;
        // Asks about kinds, not amounts: a recipe that needs 3 twice is makeable once 3 is held.
        // InRange must stay on the left, as it guards the lookup.
        const bool makeable = std::all_of(recipe.ingredientIndexes.begin(), recipe.ingredientIndexes.end(),
                                          [&](int i) { return InRange(i) && held[i]; });
        if (!makeable) continue;
        // The call to hold must stay on the left of the ||. The other way round, a true flag would
        // skip the call and the remaining results would not be marked in this sweep.
        for (int result : recipe.resultIndexes) changed = hold(result) || changed;
        changed = hold(kBlueprintIndex) || changed;
      }
      for (size_t i = 0; i < c_.elements.size(); ++i) {
        if (!held[i] || !c_.elements[i].animal) continue;
        for (int drop : c_.elements[i].animal->deathSpawnObjects) changed = hold(drop) || changed;
      }
    }
    for (size_t i = 0; i < held.size(); ++i) {
      if (!held[i]) {
        Problem(ElementLabel(i) + ": unreachable: not on the starting board, in the shop, a result of a makeable "
                                  "recipe or a death drop of a reachable animal");
      }
    }
  }

  const GameContent& c_;
  std::vector<std::string> problems_;
};

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. CheckTasks demands a matching task for each string, so a change here needs the same
// change in tasks.json.
const std::vector<std::string>& ReportedTaskNames() {
  static const std::vector<std::string> names = {
      "Sell an item in the volcano",
      "Put a person to work on a tree",
      "Get 5 wood",
      "Put a person to work on a rock",
      "Get 5 stone",
      "Pick up 5 berries",
      "Build A House",
      "Buy an item",
      "Get a blueprint from the magic button",
  };
  return names;
}

std::vector<std::string> CheckContent(const GameContent& content) { return Checker(content).Run(); }

}  // namespace cb

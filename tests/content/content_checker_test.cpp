/*
 * Damages a copy of the shipped game content and checks that CheckContent names what is wrong.
 * Each row of kBrokenCases pairs a change with a text that must occur in one of the reported
 * problems; the parameterised test applies the change and searches the whole list. Rows address
 * elements, recipes and tasks by position and often quote their names, so reordering or renaming
 * the shipped data means changing rows here too. The last test goes the other way and expects no
 * problem at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/content_checker.h"

namespace cb {
namespace {

// The expected text may be any part of a problem, so a row can leave out what would tie it to the
// size of the data: the "unreachable" rows quote the name but no entry number.
struct BrokenCase {
  const char* what;
  std::function<void(GameContent&)> breakIt;
  const char* expected;  // a problem must contain this
};

// The least a new kind needs. The caller passes the position it will be appended at, since an
// index that differs from its position is a problem of its own. "stone" is not a food look, as the
// cooked meat row shows, so the mesh adds no complaint either.
ElementDefinition Kind(int index, const char* name) {
  ElementDefinition e;
  e.elementIndex = index;
  e.name = name;
  e.look.mesh = "stone";
  return e;
}

// Lets GoogleTest print the row's title; a std::function has no readable form.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class ContentCheckerTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckerTest, NamesTheBrokenEntry) {
  // Loaded once and shared by the rows. Each row breaks its own copy, so no damage carries over to
  // the next.
  static const GameContent shipped = LoadGameContent();
  GameContent content = shipped;
  GetParam().breakIt(content);
  const std::vector<std::string> problems = CheckContent(content);
  std::string all;
  bool found = false;
  // Searches every problem, not just the first, because one change can cause several: swapping the
  // names of elements 3 and 4 leaves both at the wrong index.
  for (const std::string& p : problems) {
    all += p + "\n";
    found = found || p.find(GetParam().expected) != std::string::npos;
  }
  // Prints the full list, so a reworded message can be told from a missing one.
  EXPECT_TRUE(found) << "wanted: " << GetParam().expected << "\ngot:\n" << all;
}

// Some rows sit right on a limit: a spawnRange of 10 fails because it must be greater than 10, and
// a timeToMake of 0 because it must be greater than 0.
const BrokenCase kBrokenCases[] = {
    {"recipe without ingredients",
     [](GameContent& c) { c.recipes[2].ingredientIndexes.clear(); },
     "recipes.json: entry 2: field \"ingredientIndexes\": a recipe needs at least one ingredient"},
    {"recipe taking no time", [](GameContent& c) { c.recipes[0].timeToMake = 0.0f; },
     "recipes.json: entry 0: field \"timeToMake\": must be greater than 0"},
    {"ingredient out of range", [](GameContent& c) { c.recipes[1].ingredientIndexes.push_back(99); },
     "recipes.json: entry 1: field \"ingredientIndexes\": index 99 is not an element index"},
    {"result out of range", [](GameContent& c) { c.recipes[3].resultIndexes = {-1}; },
     "recipes.json: entry 3: field \"resultIndexes\": index -1 is not an element index"},
    {"board index out of range", [](GameContent& c) { c.startingBoard[4].elementIndex = 500; },
     "board.json: entry 4: field \"elementIndex\": index 500"},
    {"shop index out of range", [](GameContent& c) { c.shop.level2Indexes.push_back(77); },
     "shop.json: field \"level2Indexes\": index 77"},
    {"shop weights not matching", [](GameContent& c) { c.shop.level1Weights.pop_back(); },
     "shop.json: field \"level1Weights\""},
    {"shop landing square inside the centre", [](GameContent& c) { c.shop.spawnRange = 10.0f; },
     "shop.json: field \"spawnRange\": must be greater than 10"},
    {"death drop out of range", [](GameContent& c) { c.elements[9].animal->deathSpawnObjects = {40}; },
     "elements.json: entry 9 (\"rabbit\"): field \"animal.deathSpawnObjects\": index 40"},
    {"index not matching position", [](GameContent& c) { c.elements[7].elementIndex = 8; },
     "elements.json: entry 7 (\"plank\"): field \"elementIndex\": 8 differs from its position 7"},
    {"wrong kind at a fixed index", [](GameContent& c) { std::swap(c.elements[3].name, c.elements[4].name); },
     "elements.json: entry 3 (\"stone\"): field \"name\": index 3 must be the \"wood\" kind"},
    {"cooked food without a food look", [](GameContent& c) { c.elements[22].look.mesh = "stone"; },
     "elements.json: entry 22 (\"cooked meat\"): field \"look.mesh\": index 22 is a food kind and needs a food look"},
    {"food look on a kind that feeds nobody", [](GameContent& c) { c.elements[7].look.mesh = "bread"; },
     "elements.json: entry 7 (\"plank\"): field \"look.mesh\": \"bread\" looks edible"},
    {"villager without Human", [](GameContent& c) { c.elements[0].behaviours.clear(); },
     "elements.json: entry 0 (\"villager\"): field \"behaviours\": index 0 must carry \"Human\""},
    {"too few kinds", [](GameContent& c) { c.elements.resize(30); }, "elements.json: 30 kinds; at least 34"},
    {"unreachable kind",
     [](GameContent& c) { c.elements.push_back(Kind(static_cast<int>(c.elements.size()), "orphan")); },
     "(\"orphan\"): unreachable"},
    // Making something needs every ingredient: a recipe fed by an unreachable kind yields nothing.
    {"result of an unmakeable recipe",
     [](GameContent& c) {
       // Read before anything is appended, so it is the first new position. With 34 kinds,
       // "orphan" would get index 34 and "gem" 35.
       const int orphan = static_cast<int>(c.elements.size());
       c.elements.push_back(Kind(orphan, "orphan"));
       c.elements.push_back(Kind(orphan + 1, "gem"));
       // Ingredient 0, the villager, can be had; the orphan cannot. A checker content with one
       // reachable ingredient would wrongly let the gem through.
       c.recipes.push_back(Recipe{{0, orphan}, {orphan + 1}, {}, 5.0f, false});
     },
     "(\"gem\"): unreachable"},
    {"reported task missing",
     [](GameContent& c) { c.tasks.tasks.erase(c.tasks.tasks.begin() + 5); },
     "tasks.json: no task named \"Build A House\""},
    {"task that never advances",
     [](GameContent& c) { c.tasks.tasks.push_back(Task_{"Tame a wolf", "", 1, 0, 0}); },
     "(\"Tame a wolf\"): field \"taskName\": the gameplay never reports this name"},
    {"element without an English name", [](GameContent& c) { c.elements[5].shownName.en.clear(); },
     "elements.json: entry 5 (\"berry bush\"): no \"en\" shown name in texts.json"},
    {"element missing from the text table",
     [](GameContent& c) {
       // Shown names are kept on the elements themselves, so erasing the table entry alone would
       // change nothing there; applying the table again carries the gap over. The plural row below
       // needs no such step: that check goes by the table.
       c.texts.elements.erase("stew");
       ApplyTextTable(c);
     },
     "elements.json: entry 33 (\"stew\"): no \"zh\" shown name in texts.json"},
    {"element without an English plural", [](GameContent& c) { c.texts.englishPlurals.erase("villager"); },
     "elements.json: entry 0 (\"villager\"): no \"enPlural\" (the English name after a count above one) in texts.json"},
    {"task without a Chinese description", [](GameContent& c) { c.tasks.tasks[1].shownDescription.zh.clear(); },
     "tasks.json: entry 1 (\"Get 5 wood\"): no \"zh\" shown description in texts.json"},
    {"task without an English name", [](GameContent& c) { c.tasks.tasks[5].shownName.en.clear(); },
     "tasks.json: entry 5 (\"Build A House\"): no \"en\" shown name in texts.json"},
    {"text for an element that does not exist",
     [](GameContent& c) { c.texts.elements["unicorn"] = ShownText{"独角兽", "Unicorn"}; },
     "texts.json: element \"unicorn\": no element of that name"},
    {"text for a task that does not exist",
     [](GameContent& c) { c.texts.tasks["Tame a wolf"] = {}; },
     "texts.json: task \"Tame a wolf\": no task of that name"},
    {"battle without damage", [](GameContent& c) { c.battle.damageToHuman = 0; },
     "battle.json: field \"damageToHuman\": must be at least 1"},
};

// Without a name generator the tests are numbered by row, from 0, so inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Broken, ContentCheckerTest, ::testing::ValuesIn(kBrokenCases));

// The name differs from the gameplay's only in case and outer spaces. Asking for an empty list
// also requires the shipped content itself to pass without a single problem.
TEST(ContentChecker, TaskNamesMatchLikeTheGameplay) {
  GameContent content = LoadGameContent();
  content.tasks.tasks[7].taskName = "  BUY AN ITEM ";
  EXPECT_TRUE(CheckContent(content).empty());
}

}  // namespace
}  // namespace cb

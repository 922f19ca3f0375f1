/*
 * Feeds the content loader malformed, missing and partial files and checks what it throws or fills
 * in. Each test owns a TempContent, a scratch copy of the shipped data in which it overwrites or
 * deletes one file, so the others load as shipped. LoadError turns a load into text, and the
 * malformed rows compare the start of that text with the message they expect. The last two tests
 * look at loaded values instead: defaults for omitted settings, and texts matched to elements and
 * tasks by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "content/content_loader.h"

namespace cb {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped data in a fresh temporary directory, one file of which a test replaces.
class TempContent {
 public:
  // The directory name joins the process id and the running test's name, so test processes running
  // side by side do not overwrite each other's files. It can only be built while a test is
  // running, since it asks GoogleTest for the current one.
  TempContent() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("cb_content_") + std::to_string(getpid()) + "_" + info->name();
    for (char& c : name) {
      // "ErrorNamesFileEntryAndField/3" becomes "ErrorNamesFileEntryAndField_3". Left in, the
      // slash would make a nested directory, and the destructor would remove only the inner one.
      if (c == '/') c = '_';  // parameterised test names carry a slash
    }
    dir_ = fs::temp_directory_path() / name;
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(DataDir(DefaultContentDir()), dir_, fs::copy_options::recursive);
  }
  ~TempContent() { fs::remove_all(dir_); }

  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the loader opens it.
  void Write(const std::string& file, const std::string& text) const { std::ofstream(dir_ / file) << text; }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

// Catches ContentError alone: any other exception leaves the function and fails the test. The text
// for a load that succeeds matches no expected message, so a malformed file that is accepted fails
// as well.
std::string LoadError(const TempContent& temp) {
  try {
    LoadGameContent(temp.Dir());
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

struct MalformedCase {
  const char* file;
  const char* text;
  const char* expected;  // the message starts with this
};

// Names a failing row by the message it wanted.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.expected; }

class MalformedContentTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedContentTest, ErrorNamesFileEntryAndField) {
  TempContent temp;
  temp.Write(GetParam().file, GetParam().text);
  // rfind with position 0 can match only at the very start, so 0 means "starts with" and anything
  // else is npos. Rows can therefore leave off the tail of a message, such as the list after
  // "expected one of".
  EXPECT_EQ(LoadError(temp).rfind(GetParam().expected, 0), 0u)
      << "wanted: " << GetParam().expected << "\ngot:    " << LoadError(temp);
}

// The fields of a valid element without its braces, so that a row can append one bad field and
// fail for that alone. It has to be a macro: the compiler joins adjacent string literals, raw and
// ordinary ones alike, but not a literal and a variable.
#define WOOD R"("elementIndex": 0, "name": "wood", "look": {"mesh": "log", "color": "#9c6b3c"})"

const MalformedCase kMalformedCases[] = {
    {"elements.json", "[{" WOOD ", \"price\": \"3\"}]",
     "elements.json: entry 0 (\"wood\"): field \"price\": expected an integer"},
    {"elements.json", "[{" WOOD ", \"maxUses\": 2.5}]",
     "elements.json: entry 0 (\"wood\"): field \"maxUses\": expected an integer"},
    {"elements.json", "[{" WOOD ", \"prise\": 3}]", "elements.json: entry 0 (\"wood\"): field \"prise\": unknown field"},
    {"elements.json", "[{" WOOD "}, {\"elementIndex\": 1, \"look\": {\"mesh\": \"x\", \"color\": \"#000000\"}}]",
     "elements.json: entry 1: field \"name\": missing"},
    {"elements.json", R"([{"elementIndex": 0, "name": "wood", "look": {"mesh": "log", "color": "brown"}}])",
     "elements.json: entry 0 (\"wood\"): field \"look.color\": expected \"#rrggbb\""},
    {"elements.json", "[{" WOOD ", \"collider\": {\"shape\": \"cube\"}}]",
     "elements.json: entry 0 (\"wood\"): field \"collider.shape\": expected one of"},
    {"elements.json", "[{" WOOD ", \"animal\": {\"maxHealth\": 3, \"health\": 2}}]",
     "elements.json: entry 0 (\"wood\"): field \"animal.health\": unknown field"},
    {"elements.json", "[{" WOOD ", \"behaviours\": [\"Humna\"]}]",
     "elements.json: entry 0 (\"wood\"): field \"behaviours\": unknown behaviour \"Humna\""},
    {"recipes.json", R"([{"ingredientIndexes": [0, 1], "resultIndexes": [3], "timeToMake": 6},
                         {"ingredientIndexes": [0, 1.5], "resultIndexes": [3], "timeToMake": 6}])",
     "recipes.json: entry 1: field \"ingredientIndexes\": item 1: expected an integer"},
    {"recipes.json", R"([{"ingredientIndexes": [0], "resultIndexes": [3], "timeToMake": "6"}])",
     "recipes.json: entry 0: field \"timeToMake\": expected a number"},
    {"recipes.json", R"([{"ingredientIndexes": [0], "resultIndexes": [3]}])",
     "recipes.json: entry 0: field \"timeToMake\": missing"},
    {"board.json", R"([{"elementIndex": 0, "x": 1, "z": 2,}])", "board.json: not valid JSON"},
    {"board.json", R"([{"elementIndex": 0, "x": 1}])", "board.json: entry 0: field \"z\": missing"},
    {"tasks.json", R"({"taskName": "Get 5 wood"})", "tasks.json: expected an array of entries"},
    {"tasks.json", R"([{"taskName": "Get 5 wood", "requiredAmount": true}])",
     "tasks.json: entry 0 (\"Get 5 wood\"): field \"requiredAmount\": expected an integer"},
    {"shop.json", R"({"level2Indexes": [1]})", "shop.json: field \"level1Indexes\": missing"},
    {"light.json",
     R"({"AmbientColor": [{"time": 0, "color": "#000000"}], "DirectionalColor": [{"time": 0, "color": "#000000"}],
         "FogColor": [{"time": 0, "color": "#000000"}, {"time": 1.5, "color": "#ffffff"}]})",
     "light.json: field \"FogColor[1].time\": expected a number from 0 to 1"},
    {"battle.json", R"({"damageToHuman": 99999999999})", "battle.json: field \"damageToHuman\": integer out of range"},
    {"texts.json", R"({"elements": {"wood": {"zh": "木头", "en": 3}}})",
     "texts.json: element \"wood\": field \"en\": expected a string"},
    {"texts.json", R"({"elements": {"wood": {"zh": "木头", "fr": "bois"}}})",
     "texts.json: element \"wood\": field \"fr\": unknown field"},
    {"texts.json", R"({"tasks": {"Get 5 wood": {"name": {"zh": "获得 5 块木头"}, "hint": {}}}})",
     "texts.json: task \"Get 5 wood\": field \"hint\": unknown field"},
    {"texts.json", R"({"tasks": {"Get 5 wood": {"description": ["x"]}}})",
     "texts.json: task \"Get 5 wood\": field \"description\": expected an object"},
    {"texts.json", R"({"elements": ["wood"]})", "texts.json: field \"elements\": expected an object keyed by element name"},
    {"texts.json", R"({"element": {}})", "texts.json: field \"element\": unknown field"},
};

// The tests are numbered by row, from 0; the printed message tells which row failed.
INSTANTIATE_TEST_SUITE_P(Malformed, MalformedContentTest, ::testing::ValuesIn(kMalformedCases));

TEST(ContentLoader, MissingFileIsNamed) {
  TempContent temp;
  // Deletes from the scratch copy only; the shipped file stays.
  fs::remove(temp.Dir() / "battle.json");
  EXPECT_EQ(LoadError(temp).rfind("battle.json: cannot open", 0), 0u) << LoadError(temp);
}

// Reads elements.json on its own, so the two kinds here need not agree with the recipes, board or
// shop.
TEST(ContentLoader, OmittedSettingsTakeTheirDefaults) {
  TempContent temp;
  // Colours come in both accepted forms, an array of fractions and "#rrggbb". The villager has no
  // settings block for its behaviour, and the rabbit's block gives a single field.
  temp.Write("elements.json", R"([
    {"elementIndex": 0, "name": "villager", "look": {"mesh": "villager", "color": [1, 0.5, 0]},
     "behaviours": ["Human"]},
    {"elementIndex": 1, "name": "rabbit", "look": {"mesh": "animal", "color": "#ff8000", "scale": 0.5},
     "collider": {"shape": "capsule", "size": [0.5, 0.6, 0.5]}, "behaviours": ["Animal"],
     "animal": {"deathSpawnObjects": [1, 1]}}
  ])");
  const std::vector<ElementDefinition> elements = LoadElements(temp.Dir() / "elements.json");
  ASSERT_EQ(elements.size(), 2u);
  const ElementDefinition& villager = elements[0];
  EXPECT_FLOAT_EQ(villager.jumpForce, 5.0f);
  EXPECT_FLOAT_EQ(villager.horizontalRandomness, 1.0f);
  EXPECT_TRUE(villager.draggable);
  // Listing "Human" under behaviours is enough to get its settings, filled with defaults; the
  // behaviour not listed stays empty.
  ASSERT_TRUE(villager.human.has_value());
  EXPECT_EQ(villager.human->health, 10);
  EXPECT_FALSE(villager.animal.has_value());
  EXPECT_EQ(villager.look.color, (RgbColor{1.0f, 0.5f, 0.0f}));

  const ElementDefinition& rabbit = elements[1];
  // The green part of "#ff8000" is hex 80, which is 128 of 255, about 0.502.
  EXPECT_NEAR(rabbit.look.color.g, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(rabbit.collider.shape, ColliderShape::Capsule);
  ASSERT_TRUE(rabbit.animal.has_value());
  EXPECT_EQ(rabbit.animal->maxHealth, 10);
  EXPECT_FLOAT_EQ(rabbit.animal->moveSpeed, 2.0f);
  // Duplicates are kept: the list is not a set, so index 1 stays in it twice.
  EXPECT_EQ(rabbit.animal->deathSpawnObjects, (std::vector<int>{1, 1}));
}

// The new table names three elements and one task. The task key has odd case and outer spaces and
// must still find "Get 5 wood".
TEST(ContentLoader, ShownTextsReachTheElementsAndTasksTheyName) {
  TempContent temp;
  temp.Write("texts.json", R"({
    "elements": {"wood": {"zh": "木头", "en": "Wood"}, "stone": {"en": "Stone"},
                 "villager": {"zh": "村民", "en": "Villager", "enPlural": "Villagers"}},
    "tasks": {" get 5 WOOD ": {"name": {"zh": "获得 5 块木头", "en": "Get 5 wood"},
                               "description": {"zh": "砍树.", "en": "Chop."}}}
  })");
  // Loads everything, because the texts attach to the shipped elements and tasks. The positions
  // below are theirs: villager 0, wood 3, stone 4.
  const GameContent content = LoadGameContent(temp.Dir());
  EXPECT_EQ(content.elements[3].shownName, (ShownText{"木头", "Wood"}));
  EXPECT_EQ(content.elements[4].shownName, (ShownText{"", "Stone"}));  // the checker reports the gap
  EXPECT_EQ(content.elements[0].shownName, (ShownText{"村民", "Villager"}));
  EXPECT_EQ(content.elements[0].shownPlural, (ShownText{"村民", "Villagers"})) << "Chinese has no plural";
  EXPECT_EQ(content.elements[3].shownPlural, (ShownText{"木头", "Wood"})) << "none given: the name";
  // An element the table leaves out gets empty texts and does not stop the load.
  EXPECT_EQ(content.elements[5].shownName, ShownText{});
  const Task_& wood = content.tasks.tasks[1];
  // Stops here if the shipped tasks were reordered, before the texts of a different task are
  // compared.
  ASSERT_EQ(wood.taskName, "Get 5 wood");
  EXPECT_EQ(wood.shownName, (ShownText{"获得 5 块木头", "Get 5 wood"}));
  EXPECT_EQ(wood.shownDescription, (ShownText{"砍树.", "Chop."}));
  EXPECT_EQ(content.tasks.tasks[0].shownName, ShownText{});
}

}  // namespace
}  // namespace cb

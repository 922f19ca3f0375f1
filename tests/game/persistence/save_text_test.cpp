// The save text is written directly, without a JSON tree; it must stay the text the tree gave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "game/persistence/save_game_data.h"

namespace cb {
namespace {

// The text as a JSON tree writes it (the way the save was written before): the reference.
using TreeJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

// The float member type keeps the shortest text of a float: with double, 0.1f would print with
// many more digits. The ordered map keeps x, y, z in this order.
TreeJson Vector(glm::vec3 v) { return TreeJson{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
// Written with w last, while glm::quat's constructor takes w first: glm::quat(1, 0, 0, 0) gives x,
// y and z 0.0 and w 1.0.
TreeJson Quaternion(glm::quat q) { return TreeJson{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

std::string TreeText(const SaveGameData& data) {
  // Made as arrays from the start, since a default-made tree value is null and an empty list would
  // then dump as null, not [].
  TreeJson objects = TreeJson::array(), tasks = TreeJson::array(), blueprints = TreeJson::array();
  for (const SaveObjectData& o : data.objects)
    objects.push_back(TreeJson{{"elementIndex", o.elementIndex}, {"position", Vector(o.position)}, {"rotation", Quaternion(o.rotation)}});
  for (const SaveTaskData& t : data.tasks) tasks.push_back(TreeJson{{"taskName", t.taskName}, {"currentAmount", t.currentAmount}});
  for (const SaveBlueprintData& b : data.blueprints)
    blueprints.push_back(TreeJson{{"recipeIndex", b.recipeIndex}, {"position", Vector(b.position)}, {"rotation", Quaternion(b.rotation)}});
  TreeJson root = TreeJson::object();
  root["objects"] = std::move(objects);
  root["tasks"] = std::move(tasks);
  root["blueprints"] = std::move(blueprints);
  return root.dump(-1, ' ', false, TreeJson::error_handler_t::replace);
}

TEST(SaveText, EmptySaveIsThreeEmptyArrays) {
  // Checked against a literal as well as the tree, so a mistake in TreeText cannot hide a wrong
  // layout.
  EXPECT_EQ(SaveGameDataToJson({}), R"({"objects":[],"tasks":[],"blueprints":[]})");
  EXPECT_EQ(SaveGameDataToJson({}), TreeText({}));
}

TEST(SaveText, OnePieceReadsAsWritten) {
  SaveGameData data;
  data.objects.push_back({3, {1.f, 0.5f, -2.25f}, glm::quat(1.f, 0.f, 0.f, 0.f)});
  EXPECT_EQ(SaveGameDataToJson(data),
            R"({"objects":[{"elementIndex":3,"position":{"x":1.0,"y":0.5,"z":-2.25},)"
            R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],"tasks":[],"blueprints":[]})");
}

TEST(SaveText, AwkwardNumbersAndNamesMatchTheTree) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Covers negative zero, a subnormal (1e-45f), the ends of the normal range and sizes around the
  // switch to exponents. The tree writes infinities and NaN as null. Below, a * 3.f also takes
  // 3.4028235e38 over to infinity.
  const float awkward[] = {0.1f, -0.f, 1e-7f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 123456.79f, 1e16f, 1e15f,
                           0.0001f, 0.00001f, inf, -inf, nan, 2.f / 3.f};
  SaveGameData data;
  int index = std::numeric_limits<int>::min();
  for (float a : awkward) {
    data.objects.push_back({index, {a, -a, a * 3.f}, glm::quat(a, 0.5f, -a, 1e-3f)});
    data.blueprints.push_back({-(index / 2), {a, a, a}, glm::quat(0.f, a, 0.f, -a)});  // halved first: -INT_MIN overflows
    // Dividing by 3 runs through negative numbers of falling length, from -2147483648 and
    // -715827882 down to -448 for the fifteenth value.
    index /= 3;
  }
  data.objects.push_back({std::numeric_limits<int>::max(), {0, 0, 0}, glm::quat(1, 0, 0, 0)});
  // The last two names are not valid UTF-8: 0xff and 0xfe never occur in it, and "\xe4\xb8" is a
  // three-byte character cut short at the end of the string. They exercise the replace handler.
  for (const char* name : {"", "plain", "quote \" and \\ backslash", "line\nbreak\ttab", "\x01 control \x1f",
                           "中文 任务", "broken \xff\xfe utf-8", "\xe4\xb8"})
    data.tasks.push_back({name, -7});
  EXPECT_EQ(SaveGameDataToJson(data), TreeText(data));
}

TEST(SaveText, ManyRandomBoardsMatchTheTree) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> coordinate(-20.f, 20.f), unit(-1.f, 1.f);
  std::uniform_int_distribution<int> kind(-5, 120);
  for (int board = 0; board < 20; ++board) {
    SaveGameData data;
    for (int i = 0; i < 200; ++i) {
      // The order in which these four arguments are drawn is up to the compiler, so boards may
      // differ between builds. That does no harm, as both texts come from the same data.
      glm::quat q = glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random)));
      data.objects.push_back({kind(random), {coordinate(random), coordinate(random) * 0.01f, coordinate(random)}, q});
    }
    data.tasks.push_back({"task " + std::to_string(board), kind(random)});
    data.blueprints.push_back({kind(random), {coordinate(random), 0.f, coordinate(random)}, glm::quat(1, 0, 0, 0)});
    ASSERT_EQ(SaveGameDataToJson(data), TreeText(data)) << "board " << board;
  }
}

TEST(SaveText, WrittenTextParsesBackToTheSameData) {
  SaveGameData data;
  data.objects.push_back({7, {0.1f, 0.6f, -12.8f}, glm::normalize(glm::quat(0.9f, 0.1f, 0.3f, 0.f))});
  data.tasks.push_back({"收集木头", 4});
  data.blueprints.push_back({2, {5.f, 0.f, 1.5f}, glm::quat(1, 0, 0, 0)});
  SaveGameParse parsed = ParseSaveGameData(SaveGameDataToJson(data));
  ASSERT_TRUE(parsed.data);
  ASSERT_EQ(parsed.data->objects.size(), 1u);
  // Exact equality, with no tolerance: the written digits must be enough to give back the same
  // float, and reading must leave a rotation already of length one unchanged.
  EXPECT_EQ(parsed.data->objects[0].position, data.objects[0].position);
  EXPECT_EQ(parsed.data->objects[0].rotation, data.objects[0].rotation);
  ASSERT_EQ(parsed.data->tasks.size(), 1u);
  EXPECT_EQ(parsed.data->tasks[0].taskName, "收集木头");
  // Writing the parsed data again also covers the blueprint and the task's amount, which have no
  // check of their own above.
  EXPECT_EQ(SaveGameDataToJson(*parsed.data), SaveGameDataToJson(data));
}

}  // namespace
}  // namespace cb

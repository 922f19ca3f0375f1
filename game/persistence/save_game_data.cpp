// Reading the save (the writer is save_text_writer.cpp). nlohmann-json is slow to compile.
#include "game/persistence/save_game_data.h"

#include "game/persistence/save_text_fast_reader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace cb {
namespace {

// Numbers are read as doubles: a finite number beyond the float range (1e39) must spoil only the
// entry it is in, where a float parse would reject the whole text for it.
using ReadJson = nlohmann::json;

// Readers below return false for an entry that does not have this layout.

bool ReadFloat(const ReadJson& parent, const char* name, float& out) {
  auto it = parent.find(name);
  if (it == parent.end() || !it->is_number()) return false;
  const double v = it->get<double>();
  if (!(std::fabs(v) <= FLT_MAX)) return false;
  out = static_cast<float>(v);
  return true;
}

bool ReadInt(const ReadJson& parent, const char* name, int& out, int outOfRange) {
  auto it = parent.find(name);
  if (it == parent.end() || !it->is_number_integer()) return false;
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    out = v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? outOfRange : static_cast<int>(v);
    return true;
  }
  const auto v = it->get<std::int64_t>();
  const bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  out = fits ? static_cast<int>(v) : outOfRange;
  return true;
}

bool ReadVector(const ReadJson& entry, const char* name, glm::vec3& out) {
  auto it = entry.find(name);
  if (it == entry.end() || !it->is_object()) return false;
  return ReadFloat(*it, "x", out.x) && ReadFloat(*it, "y", out.y) && ReadFloat(*it, "z", out.z);
}

bool ReadQuaternion(const ReadJson& entry, const char* name, glm::quat& out) {
  auto it = entry.find(name);
  if (it == entry.end() || !it->is_object()) return false;
  glm::quat q;
  if (!ReadFloat(*it, "x", q.x) || !ReadFloat(*it, "y", q.y) || !ReadFloat(*it, "z", q.z) ||
      !ReadFloat(*it, "w", q.w))
    return false;
  out = StoredRotation(q);
  return true;
}

bool ReadObject(const ReadJson& e, SaveObjectData& out) {
  return e.is_object() && ReadInt(e, "elementIndex", out.elementIndex, kUnreadableElementIndex) &&
         ReadVector(e, "position", out.position) && ReadQuaternion(e, "rotation", out.rotation);
}

bool ReadTask(const ReadJson& e, SaveTaskData& out) {
  if (!e.is_object()) return false;
  auto name = e.find("taskName");
  if (name == e.end() || !name->is_string()) return false;
  out.taskName = name->get<std::string>();
  // An amount beyond 32 bits is not a count this game wrote.
  int amount = 0;
  if (!ReadInt(e, "currentAmount", amount, std::numeric_limits<int>::min())) return false;
  if (amount == std::numeric_limits<int>::min()) return false;
  out.currentAmount = amount;
  return true;
}

bool ReadBlueprint(const ReadJson& e, SaveBlueprintData& out) {
  if (!e.is_object()) return false;
  int index = 0;
  if (!ReadInt(e, "recipeIndex", index, std::numeric_limits<int>::min())) return false;
  if (index == std::numeric_limits<int>::min()) return false;
  out.recipeIndex = index;
  return ReadVector(e, "position", out.position) && ReadQuaternion(e, "rotation", out.rotation);
}

// A missing array counts as empty; anything else that is not an array makes the text unusable.
template <class Record, class Reader>
bool ReadArray(const ReadJson& root, const char* name, std::vector<Record>& out, int& skipped, Reader read) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return true;
  if (!it->is_array()) return false;
  for (const ReadJson& entry : *it) {
    Record record;
    if (read(entry, record))
      out.push_back(record);
    else
      ++skipped;
  }
  return true;
}

}  // namespace

SaveGameParse ParseSaveGameData(const std::string& text) {
  // What the game wrote itself reads quickly; the tree handles everything else.
  if (std::optional<SaveGameData> written = ReadWrittenSaveText(text)) {
    SaveGameParse result;
    result.data = std::move(written);
    return result;
  }
  return ParseSaveGameTree(text);
}

SaveGameParse ParseSaveGameTree(const std::string& text) {
  SaveGameParse result;
  ReadJson root;
  try {
    root = ReadJson::parse(text);
  } catch (const ReadJson::exception& e) {
    result.error = e.what();
    return result;
  }
  if (!root.is_object()) {
    result.error = "the save is not a JSON object";
    return result;
  }
  // The writer always writes all three; a text with none of them is not a save (an empty object,
  // or one whose member names were damaged), and loading it would clear the board.
  if (!root.contains("objects") && !root.contains("tasks") && !root.contains("blueprints")) {
    result.error = "the text has none of the save's members";
    return result;
  }
  SaveGameData data;
  if (!ReadArray(root, "objects", data.objects, result.skippedEntries, ReadObject) ||
      !ReadArray(root, "tasks", data.tasks, result.skippedEntries, ReadTask) ||
      !ReadArray(root, "blueprints", data.blueprints, result.skippedEntries, ReadBlueprint)) {
    result.error = "a member of the save is not an array";
    return result;
  }
  result.data = std::move(data);
  return result;
}

}  // namespace cb

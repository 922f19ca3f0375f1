#pragma once
// The saved game: every draggable object, the task progress and the blueprints, as one compact JSON
// text. Only the save manager writes and reads it, so writer and reader agree with each other.
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace cb {

struct SaveObjectData {
  int elementIndex = 0;
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

struct SaveTaskData {
  std::string taskName;
  int currentAmount = 0;
};

struct SaveBlueprintData {
  int recipeIndex = 0;
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

struct SaveGameData {
  std::vector<SaveObjectData> objects;
  std::vector<SaveTaskData> tasks;
  std::vector<SaveBlueprintData> blueprints;
};

// An element index too large for 32 bits reads back as this, so the load treats it as outside the
// catalogue instead of wrapping onto a real kind.
inline constexpr int kUnreadableElementIndex = -1;

std::string SaveGameDataToJson(const SaveGameData& data);

struct SaveGameParse {
  std::optional<SaveGameData> data;  // empty when the text as a whole is unusable
  std::string error;                 // why, when data is empty
  int skippedEntries = 0;            // malformed entries left out of data
};

// Never throws: a text that is not JSON, or whose root or arrays have the wrong shape, gives no data;
// a single malformed entry is skipped and counted, so one bad record does not lose the whole board.
SaveGameParse ParseSaveGameData(const std::string& text);
// The same through a JSON tree, which every text goes through that is not laid out exactly as the
// writer lays it out (save_text_fast_reader.h).
SaveGameParse ParseSaveGameTree(const std::string& text);

}  // namespace cb

#pragma once
// Reads the authored data files (content/data/*.json) into plain records. Anything malformed,
// including an unknown field, throws ContentError naming the file, the entry and the field.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/battle_settings.h"
#include "game/board/board_placement.h"
#include "game/board/element_definition.h"
#include "game/board/recipe.h"
#include "game/board/shop_tables.h"
#include "game/goals/task_record.h"
#include "game/settlement/light_preset.h"

namespace cb {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// texts.json: what the player reads for each element and task, per language, keyed by the stable
// `name` and `taskName`. A language left out reads as an empty text; the checker reports it.
struct TextTable {
  struct TaskTexts {
    ShownText name;
    ShownText description;
  };
  std::map<std::string, ShownText> elements;
  std::map<std::string, std::string> englishPlurals;  // by element name, where the table gives one
  std::map<std::string, TaskTexts> tasks;
};

struct GameContent {
  std::vector<ElementDefinition> elements;  // position = element index
  std::vector<Recipe> recipes;              // position = recipe index
  std::vector<BoardPlacement> startingBoard;
  ShopTables shop;
  TaskList tasks;
  LightPreset light;
  BattleSettings battle;
  TextTable texts;  // also copied into each element's shownName and each task's shown texts
};

// The content root: $CB_CONTENT_DIR when set and not empty, else the source tree's content/.
std::filesystem::path DefaultContentDir();
// Where the data files live under a content root.
std::filesystem::path DataDir(const std::filesystem::path& contentRoot);

// dir holds elements.json, recipes.json, board.json, shop.json, tasks.json, light.json,
// battle.json and texts.json.
GameContent LoadGameContent(const std::filesystem::path& dir);
// Loads DataDir(DefaultContentDir()).
GameContent LoadGameContent();

std::vector<ElementDefinition> LoadElements(const std::filesystem::path& file);
std::vector<Recipe> LoadRecipes(const std::filesystem::path& file);
std::vector<BoardPlacement> LoadStartingBoard(const std::filesystem::path& file);
ShopTables LoadShopTables(const std::filesystem::path& file);
TaskList LoadTasks(const std::filesystem::path& file);
LightPreset LoadLightPreset(const std::filesystem::path& file);
BattleSettings LoadBattleSettings(const std::filesystem::path& file);
TextTable LoadTextTable(const std::filesystem::path& file);
// Copies the table's texts onto the elements and tasks they name.
void ApplyTextTable(GameContent& content);

}  // namespace cb

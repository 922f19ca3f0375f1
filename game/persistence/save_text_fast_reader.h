#pragma once
// The save text the game writes, read without building a JSON tree: a board of ten thousand
// pieces took a frame of its own (over 20 ms) to parse into a tree. Only a text of exactly the
// layout the writer gives (each member and field once, every entry readable) is read here; for
// anything else it answers nothing and the tree reader, which knows every rule for a damaged or
// hand-edited save, reads the text instead. Both give the same data for a text this one reads.
#include <optional>
#include <string>

#include "game/persistence/save_game_data.h"

namespace cb {

std::optional<SaveGameData> ReadWrittenSaveText(const std::string& text);

// What both readers do to a stored rotation: a saved one is kept bit for bit, a hand-edited or
// damaged one is made a rotation again.
glm::quat StoredRotation(glm::quat q);

}  // namespace cb

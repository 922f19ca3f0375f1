#pragma once
// Raised when the volcano (any sell zone) sells a piece, before the piece goes: for whatever shows
// the sale (the rising coin count). Starts over with every App, like the other process-wide values.
#include "platform/core/event.h"
#include "platform/core/process_wide.h"

namespace cb {

class GameObject;

struct PieceSold {
  GameObject* sellZone = nullptr;
  GameObject* piece = nullptr;
  int price = 0;
};

inline ProcessWide<Event<const PieceSold&>> OnPieceSold{Event<const PieceSold&>()};

}  // namespace cb

#pragma once
// The save manager as the board and crafting see it. The save manager fills these when it registers
// its instance and empties them when it goes; empty means there is no save manager.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

struct SaveHook {
  static inline ProcessWide<std::function<void()>> saveGameDelayed{nullptr};
  static inline ProcessWide<std::function<void()>> saveGameSoon{nullptr};
  static inline ProcessWide<std::function<bool()>> isLoading{nullptr};
};

bool HasSaveManager();
// SaveManager::instance->SaveGameDelayed(), when there is one.
void SaveGameDelayed();
// SaveManager::instance->SaveGameSoon(), when there is one: for moves, which share one save.
void SaveMovesSoon();
// SaveManager::instance->isLoading; false without a save manager.
bool SaveIsLoading();

}  // namespace cb

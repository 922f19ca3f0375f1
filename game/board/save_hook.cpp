#include "game/board/save_hook.h"

namespace cb {

bool HasSaveManager() { return static_cast<bool>(SaveHook::saveGameDelayed.Get()); }

void SaveGameDelayed() {
  if (HasSaveManager()) SaveHook::saveGameDelayed.Get()();
}

bool SaveIsLoading() { return SaveHook::isLoading.Get() && SaveHook::isLoading.Get()(); }

}  // namespace cb

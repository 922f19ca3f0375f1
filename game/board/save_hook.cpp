/*
 * Passes save requests on to the hooks; each is tested before its call, because calling an empty
 * std::function throws.
 */
#include "game/board/save_hook.h"

namespace cb {

bool HasSaveManager() { return static_cast<bool>(SaveHook::saveGameDelayed.Get()); }

void SaveGameDelayed() {
  if (HasSaveManager()) SaveHook::saveGameDelayed.Get()();
}

void SaveMovesSoon() {
  if (const auto& soon = SaveHook::saveGameSoon.Get()) soon();
}

bool SaveIsLoading() { return SaveHook::isLoading.Get() && SaveHook::isLoading.Get()(); }

}  // namespace cb

#include "game/persistence/city_builder_initializer.h"

#include "game/persistence/save_manager.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

// The flag stays 1 after the load: until a new game or a lost game writes 0, every entry into the
// game scene restores the saved board again.
void CityBuilderInitializer::OnStart() {
  if (PlayerPrefs::GetInt(kLoadGameKey, 0) != 1) {
    Log::Info("No LoadGame flag; starting a fresh scene.");
    return;
  }
  if (!SaveManager::instance) {
    Log::Warning("SaveManager.instance is null in this scene!");
    return;
  }
  Log::Info("Detected LoadGame flag; calling SaveManager.LoadGame() now.");
  SaveManager::instance->LoadGame();
}

}  // namespace cb

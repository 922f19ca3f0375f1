#include "game/menus/g_pause.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "game/persistence/city_builder_initializer.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"

namespace cb {

void G_Pause::Pause() {
  PublisherService::Layer().ShowInterstitial();
  if (pausePanel) pausePanel->SetActive(true);
  Time::timeScale = 0.f;
}

void G_Pause::ExitGame() {
  if (pausePanel) pausePanel->SetActive(false);
  Time::timeScale = 1.f;
}

void G_Pause::Menu() {
  // Reload brings back the stored game, however this run began: a game begun with New Game would
  // otherwise come back as the starting board, and its first save would write over the village.
  if (PlayerPrefs::HasKey("SaveGameData")) {
    PlayerPrefs::SetInt(CityBuilderInitializer::kLoadGameKey, 1);
    PlayerPrefs::Save();
  }
  App::Current().LoadScene(1);
}

}  // namespace cb

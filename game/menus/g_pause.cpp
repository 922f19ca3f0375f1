#include "game/menus/g_pause.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/publisher/publisher_service.h"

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

void G_Pause::Menu() { App::Current().LoadScene(1); }

}  // namespace cb

// The game in a browser page. The page (web/page/index.html) mounts the persistent storage and
// loads it before main runs; main builds the same game the desktop runs and hands its frames to the
// browser's animation frames, which pause while the page is hidden.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/element_looks.h"
#include "content/content_service.h"
#include "content/game_setup.h"
#include "content/shown_text_sample.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/store/persisting_store.h"
#include "web/src/web_game.h"
#include "web/src/web_screen_turn.h"

namespace cb::web {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr const char* kStoreFile = "/persistent/prefs.sqlite3";

WebGame* game = nullptr;
double lastFrame = 0.0;

// The page copies the in-memory file system's persistent folder to the browser's storage.
void PersistStorage() {
  EM_ASM({
    if (Module.persistStorage) Module.persistStorage();
  });
}

bool BenchmarkPage() {
  return EM_ASM_INT({ return new URLSearchParams(location.search).has("bench") ? 1 : 0; }) != 0;
}

void Frame() {
  const double now = emscripten_get_now() / 1000.0;
  float delta = game->fixedStep ? 1.f / 60.f : std::clamp(static_cast<float>(now - lastFrame), 0.f, kLongestFrame);
  lastFrame = now;
  FollowScreenTurn(game->runtime->window().handle());
  game->runtime->Frame(delta);
  game->bench.Record(game->runtime->lastFrameTimes());
}

}  // namespace

WebGame* CurrentGame() { return game; }

}  // namespace cb::web

int main() {
  using namespace cb;
  web::game = new web::WebGame();  // lives as long as the page
  web::WebGame& g = *web::game;
  g.app = std::make_unique<App>();
  GameOptions options;
  if (web::BenchmarkPage()) {
    // The benchmark measures the same board as the desktop's: nothing stored, the same seed.
    options.prefsStore = MakeMemoryPreferenceStore();
    options.seed = 1;
    g.fixedStep = true;
  } else {
    options.prefsStore = std::make_unique<PersistingStore>(OpenPreferenceStore(web::kStoreFile), web::PersistStorage);
  }
  options.audioBackend = SdlAudioBackend::Open();
  try {
    InstallGame(*g.app, std::move(options));
  } catch (const std::exception& e) {
    Log::Error(std::string("web: the game cannot start: ") + e.what());
    return 1;
  }
  DesktopOptions desktop;
  desktop.window.vsync = true;
  // The interface font's atlas holds every text the content can show, as on the desktop.
  if (ContentService* content = ContentService::Current()) desktop.fontText = ShownTextSample(content->content());
  std::string error;
  g.runtime = DesktopRuntime::Open(*g.app, desktop, &error);
  if (!g.runtime) {
    Log::Error("web: no WebGL2 canvas: " + error);
    EM_ASM({ if (Module.showFailure) Module.showFailure(UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  InstallElementLooks(g.runtime->renderer());
  g.app->LoadSceneNow(DefaultFirstScene());
  g.driver = std::make_unique<AutomationDriver>(*g.app, 60.f);
  web::lastFrame = emscripten_get_now() / 1000.0;
  EM_ASM({ if (Module.gameStarted) Module.gameStarted(); });
  // 0 frames per second: one frame per animation frame of the browser.
  emscripten_set_main_loop(web::Frame, 0, 1);
  return 0;
}

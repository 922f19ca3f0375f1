// What the page's JavaScript can call: the automation driver's JSON commands (the same as
// --automation), a flush for when the page is hidden or closed, and the screen probe.
#include <emscripten.h>

#include <string>

#include "app/screen_probe_json.h"
#include "platform/store/player_prefs.h"
#include "web/src/web_game.h"

namespace {

// The reply stays valid until the next call; the page copies it into a JavaScript string at once.
std::string reply;

const char* Answer(std::string text) {
  reply = std::move(text);
  return reply.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* cb_automation(const char* line) {
  cb::web::WebGame* game = cb::web::CurrentGame();
  if (!game || !game->driver) return Answer(R"({"ok":false,"error":"the game has not started"})");
  return Answer(game->driver->Handle(line ? line : ""));
}

EMSCRIPTEN_KEEPALIVE void cb_flush() {
  if (cb::web::CurrentGame()) cb::PlayerPrefs::Save();
}

EMSCRIPTEN_KEEPALIVE const char* cb_probe() {
  cb::web::WebGame* game = cb::web::CurrentGame();
  if (!game || !game->runtime) return Answer("null");
  return Answer(cb::ScreenProbeJson(*game->app, game->runtime->renderer()));
}

}  // extern "C"

// The browser benchmark's side in the game: the desktop benchmarks' crowded board, and the mean
// frame times once its pile has settled.
#include <emscripten.h>

#include <string>

#include "bench/crowded_board.h"
#include "web/src/web_game.h"

extern "C" {

// Loads the game scene with `elements` pieces; counting starts after `settleFrames` frames.
EMSCRIPTEN_KEEPALIVE void cb_bench_start(int elements, int settleFrames) {
  cb::web::WebGame* game = cb::web::CurrentGame();
  if (!game) return;
  game->app->LoadSceneNow("CityBuilder");
  bench::DropCrowdedBoard(*game->app, elements);
  game->bench = {};
  game->bench.active = true;
  game->bench.settleFramesLeft = settleFrames;
}

// {"frames","frameMs","gameMs","drawMs"}: means over the frames counted so far.
EMSCRIPTEN_KEEPALIVE const char* cb_bench_result() {
  static std::string text;
  cb::web::WebGame* game = cb::web::CurrentGame();
  if (!game) return "null";
  const cb::web::BenchmarkTotals& b = game->bench;
  const double ms = b.frames > 0 ? 1000.0 / b.frames : 0.0;
  text = "{\"frames\":" + std::to_string(b.frames) + ",\"frameMs\":" + std::to_string(b.frameSeconds * ms) +
         ",\"gameMs\":" + std::to_string(b.gameSeconds * ms) + ",\"drawMs\":" + std::to_string(b.drawSeconds * ms) + "}";
  return text.c_str();
}

}  // extern "C"

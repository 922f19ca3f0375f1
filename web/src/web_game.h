#pragma once
// The one game a browser page runs: the App, the desktop runtime around it (SDL's emscripten
// backend gives it the page's canvas, touches, keys and Web Audio) and the automation driver the
// page's JavaScript talks to. The page drives its frames (web_main.cpp).
#include <memory>

#include "app/automation_driver.h"
#include "platform/core/app.h"
#include "platform/sdl/desktop_runtime.h"

namespace cb::web {

// Frame times summed once the benchmark's board has settled.
struct BenchmarkTotals {
  bool active = false;
  int settleFramesLeft = 0;
  int frames = 0;
  double frameSeconds = 0.0, gameSeconds = 0.0, drawSeconds = 0.0;

  void Record(const FrameTimes& t) {
    if (!active) return;
    if (settleFramesLeft > 0) {
      --settleFramesLeft;
      return;
    }
    ++frames;
    frameSeconds += t.frameSeconds;
    gameSeconds += t.gameSeconds;
    drawSeconds += t.drawSeconds;
  }
};

struct WebGame {
  std::unique_ptr<App> app;
  std::unique_ptr<DesktopRuntime> runtime;
  std::unique_ptr<AutomationDriver> driver;
  bool fixedStep = false;  // benchmarks step 1/60 s a frame, as the desktop benchmarks do
  BenchmarkTotals bench;
};

// Null until main has built the game.
WebGame* CurrentGame();

}  // namespace cb::web

// The desktop play loop's cost where the player spends time: the menu, the meal screen (the game
// stopped, the board still), the board in play and the pause menu over it, at 1280x720 on SDL's off-screen driver (llvmpipe,
// software rendering) or a virtual X screen. Each runs the real loop for a few seconds and reports
// `cpu_percent` (the whole process, every thread, one core = 100), `fps` (frames of the loop) and
// `drawn_fps` (frames drawn and swapped: a resting frame over an unchanged picture keeps the one on
// the screen); the same scene with resting turned off is the baseline, and `cpu_vs_awake` the
// ratio of the two.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "content/game_setup.h"
#include "game/settlement/hunger_screen_manager.h"
#include "platform/core/app.h"
#include "platform/sdl/desktop_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/store/preference_store.h"
#include "platform/ui/ui_queries.h"

namespace {

constexpr double kSeconds = 4.0;

enum Scene { kMenu, kMealScreen, kBoard, kPaused };

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Measured {
  double cpuPercent = 0.0, fps = 0.0, resting = 0.0, displayHz = 0.0, drawnFps = 0.0;
};

Measured Run(Scene scene, bool rest, std::string& error) {
  if (!cb::HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  cb::App app;
  cb::GameOptions options;
  options.prefsStore = cb::MakeMemoryPreferenceStore();
  options.seed = 1;
  cb::InstallGame(app, std::move(options));
  cb::DesktopOptions desktop;
  desktop.window.hidden = true;
  desktop.audio = false;
  desktop.rest = rest;
  auto runtime = cb::DesktopRuntime::Open(app, desktop, &error);
  if (!runtime) return {};
  app.LoadSceneNow(scene == kMenu ? "Menu" : "CityBuilder");
  for (int i = 0; i < 40; ++i) runtime->Frame(1.f / 60.f);  // fonts baked, the scene started
  if (scene == kMealScreen) {
    // The end of the first day: the meal's outcome on screen, the game stopped behind it.
    if (auto* hunger = app.FindObjectOfType<cb::HungerScreenManager>()) hunger->ShowHungerScreen(0, 0);
    for (int i = 0; i < 10; ++i) runtime->Frame(1.f / 60.f);
  }
  if (scene == kPaused) {
    cb::UiQueries::Click("Pause Menu Button");  // the pause menu over the board, time stopped
    for (int i = 0; i < 10; ++i) runtime->Frame(1.f / 60.f);
  }
  runtime->RunFor(0.5);  // settle into the loop's rhythm
  const double cpu = CpuSeconds();
  cb::LoopStats loop = runtime->RunFor(kSeconds);
  Measured m;
  m.cpuPercent = 100.0 * (CpuSeconds() - cpu) / loop.seconds;
  m.fps = static_cast<double>(loop.frames) / loop.seconds;
  m.drawnFps = static_cast<double>(loop.presentedFrames) / loop.seconds;
  m.displayHz = loop.displayHz;
  m.resting = loop.frames > 0 ? static_cast<double>(loop.restingFrames) / static_cast<double>(loop.frames) : 0.0;
  return m;
}

void BM_DesktopLoop(benchmark::State& state) {
  const auto scene = static_cast<Scene>(state.range(0));
  std::string error;
  Measured resting, awake;
  for (auto _ : state) {
    awake = Run(scene, false, error);
    resting = Run(scene, true, error);
  }
  if (!error.empty()) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  state.counters["cpu_percent"] = resting.cpuPercent;
  state.counters["fps"] = resting.fps;
  state.counters["resting"] = resting.resting;  // share of the frames drawn resting
  state.counters["display_hz"] = resting.displayHz;
  state.counters["drawn_fps"] = resting.drawnFps;  // frames drawn and swapped, not kept from the last
  state.counters["awake_cpu_percent"] = awake.cpuPercent;
  state.counters["awake_fps"] = awake.fps;
  state.counters["cpu_vs_awake"] = awake.cpuPercent > 0.0 ? resting.cpuPercent / awake.cpuPercent : 0.0;
}

BENCHMARK(BM_DesktopLoop)
    ->ArgName("scene")  // 0 menu, 1 meal screen, 2 board in play, 3 the pause menu over the board
    ->Arg(kMenu)
    ->Arg(kMealScreen)
    ->Arg(kBoard)
    ->Arg(kPaused)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

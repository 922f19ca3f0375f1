// One desktop frame (the game's step plus drawing the board and its interface) with 1,000
// elements on the board, at 1280x720 on SDL's off-screen driver (llvmpipe: software rendering).
// The goal is 60 frames per second; "fps" is the measured rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <ctime>
#include "bench/crowded_board.h"
#include "content/game_setup.h"
#include "platform/core/app.h"
#include "platform/core/random.h"
#include "platform/sdl/desktop_runtime.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/ui_fonts.h"
#include "platform/sdl/ui_painter.h"
#include "platform/store/preference_store.h"

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Desktop {
  cb::App app;
  std::unique_ptr<cb::DesktopRuntime> runtime;
  std::string error;

  Desktop(int elements, int warmUpFrames) {
    if (!cb::HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    cb::GameOptions options;
    options.prefsStore = cb::MakeMemoryPreferenceStore();
    options.seed = 1;
    cb::InstallGame(app, std::move(options));
    cb::DesktopOptions desktop;
    desktop.window.hidden = true;
    desktop.window.vsync = false;
    desktop.audio = false;
    // CB_BENCH_WINDOW=844x390: another window size (a phone held sideways).
    if (const char* size = std::getenv("CB_BENCH_WINDOW")) std::sscanf(size, "%dx%d", &desktop.window.width, &desktop.window.height);
    runtime = cb::DesktopRuntime::Open(app, desktop, &error);
    if (!runtime) return;
    // CB_BENCH_MESHES=1: every piece as a mesh however crowded the view, as before pictures.
    if (std::getenv("CB_BENCH_MESHES")) runtime->renderer().allowSprites = false;
    app.LoadSceneNow("CityBuilder");
    bench::DropCrowdedBoard(app, elements);
    for (int i = 0; i < warmUpFrames; ++i) runtime->Frame(1.f / 60.f);  // build the font atlas, let the pile settle
  }
};

void BM_DesktopFrame(benchmark::State& state) {
  Desktop desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!desktop.runtime) {
    state.SkipWithError(("no OpenGL context: " + desktop.error).c_str());
    return;
  }
  const int rebuildsBefore = desktop.runtime->fonts().rebuildCount();
  double game = 0.0, draw = 0.0, board = 0.0, gather = 0.0, interface = 0.0, paint = 0.0, swap = 0.0;
  const double cpuBefore = ProcessCpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  for (auto _ : state) {
    desktop.runtime->Frame(1.f / 60.f);
    game += desktop.runtime->lastFrameTimes().gameSeconds;
    draw += desktop.runtime->lastFrameTimes().drawSeconds;
    board += desktop.runtime->renderer().stats().seconds;
    gather += desktop.runtime->renderer().stats().gatherSeconds;
    interface += desktop.runtime->lastFrameTimes().interfaceSeconds;
    paint += desktop.runtime->lastFrameTimes().paintSeconds;
    swap += std::max(0.0, desktop.runtime->lastFrameTimes().swapSeconds);
  }
  // Where the frame goes: the game's own step, and drawing (board, interface, swap).
  double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  // Every thread's CPU (the software renderer rasterizes on threads of its own): what the cores
  // must afford, steadier than the rate on a loaded machine.
  const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
  state.counters["cpu_ms"] = 1000.0 * cpuSeconds / frames;
  // Cores kept busy on average: on two cores of its own the frame keeps about two busy; far fewer
  // while its frames took longer means other work had the cores (or the frame waited).
  state.counters["cores_busy"] = cpuSeconds / std::max(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count(), 1e-9);
  state.counters["game_ms"] = 1000.0 * game / frames;
  state.counters["draw_ms"] = 1000.0 * draw / frames;
  state.counters["board_ms"] = 1000.0 * board / frames;  // the part of draw_ms in SceneRenderer::Render
  state.counters["gather_ms"] = 1000.0 * gather / frames;  // ... before its first GL call: the draw items
  // The rest of draw_ms: painting and submitting the interface, and the swap. A software renderer
  // turns the frame's triangles into pixels when the frame is flushed, mostly inside the swap.
  state.counters["ui_ms"] = 1000.0 * interface / frames;
  state.counters["paint_ms"] = 1000.0 * paint / frames;  // ... of it walking the canvases into ImGui's lists
  state.counters["swap_ms"] = 1000.0 * swap / frames;
  state.counters["ui_vertices"] = desktop.runtime->lastFrameTimes().interfaceVertices;
  state.counters["ui_bar_quads"] = desktop.runtime->painter().stats().batchedRects;
  // CB_BENCH_SHOT=path.png keeps the crowded board's picture to look at.
  if (const char* shot = std::getenv("CB_BENCH_SHOT")) desktop.runtime->Screenshot(shot);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = desktop.runtime->renderer().stats().meshDrawCalls;
  state.counters["instances"] = desktop.runtime->renderer().stats().instances;
  state.counters["vertices"] = desktop.runtime->renderer().stats().vertices;
  state.counters["font_rebuilds"] = static_cast<double>(desktop.runtime->fonts().rebuildCount() - rebuildsBefore);
  state.counters["triangles"] = desktop.runtime->renderer().stats().triangles;
}
// Elements, then frames before measuring: half a second after the grid was dropped (its overlapping
// pieces still shoving each other apart), and five seconds after, a crowded board in play; and a
// village of 5,000 ten seconds after.
BENCHMARK(BM_DesktopFrame)->Args({1000, 30})->Args({1000, 300})->Args({5000, 600})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

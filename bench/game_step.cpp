// The game's own step (no drawing) with 1,000 elements on the board: every kind of the catalogue in
// turn, so about a tenth of them are animals wandering through the crowd. Quieter to measure than the
// desktop frame, whose software renderer shares the cores.
#include <benchmark/benchmark.h>

#include "bench/crowded_board.h"
#include "content/game_setup.h"
#include "game/persistence/save_manager.h"
#include "platform/core/app.h"
#include "platform/store/preference_store.h"

namespace {

// The game on the board, with this many elements of every kind in turn spread over it in a grid.
struct Board {
  cb::App app;
  explicit Board(int elements) {
    cb::GameOptions options;
    options.prefsStore = cb::MakeMemoryPreferenceStore();
    options.seed = 1;
    cb::InstallGame(app, std::move(options));
    app.LoadSceneNow("CityBuilder");
    bench::DropCrowdedBoard(app, elements);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(1.f / 60.f);
  }
};

void BM_GameStep(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  board.Frames(static_cast<int>(state.range(1)));  // let the pile settle
  for (auto _ : state) board.Frames(1);
}
// Elements, then frames to settle first: straight after the drop, and once the pile has calmed.
BENCHMARK(BM_GameStep)->Args({1000, 30})->Args({1000, 600})->Unit(benchmark::kMillisecond);

// One save of the whole board: the game saves after every finished recipe and sale.
void BM_SaveBoard(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  board.Frames(30);
  cb::SaveManager* saves = cb::SaveManager::instance.Get();
  if (!saves) {
    state.SkipWithError("no SaveManager in the scene");
    return;
  }
  for (auto _ : state) saves->SaveGame();
}
BENCHMARK(BM_SaveBoard)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

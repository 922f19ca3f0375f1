// The game's own step (no drawing) with 1,000 elements on the board: every kind of the catalogue in
// turn, so about a tenth of them are animals wandering through the crowd. Quieter to measure than the
// desktop frame, whose software renderer shares the cores.
#include <benchmark/benchmark.h>

#include "bench/crowded_board.h"
#include "game/persistence/save_manager.h"
#include "platform/core/app.h"

namespace {

using Board = bench::GameOnBoard;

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

// Creating and removing N pieces: both should cost the same per piece at every size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/crowded_board.h"
#include "game/board/draggable_object.h"
#include "platform/core/time.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// N clones of the board's kinds into the game scene (their creation steps included).
void BM_ClonePieces(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  double total = 0.0;
  for (auto _ : state) {
    auto board = std::make_unique<bench::GameOnBoard>();
    const auto start = Clock::now();
    bench::DropCrowdedBoard(board->app, pieces);
    const double took = Seconds(Clock::now() - start);
    state.SetIterationTime(took);
    total += took;
  }
  state.counters["per_piece_us"] = 1e6 * total / static_cast<double>(state.iterations()) / pieces;
}
BENCHMARK(BM_ClonePieces)
    ->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every piece of a board of N removed, through the frame in which the removals take effect.
void BM_RemovePieces(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  double total = 0.0;
  for (auto _ : state) {
    auto board = std::make_unique<bench::GameOnBoard>(pieces);
    board->Frames(2);
    const auto start = Clock::now();
    for (cb::DraggableObject* d : board->app.FindObjectsOfType<cb::DraggableObject>()) cb::Remove(d->gameObject());
    board->Frames(1);
    const double took = Seconds(Clock::now() - start);
    state.SetIterationTime(took);
    total += took;
  }
  state.counters["per_piece_us"] = 1e6 * total / static_cast<double>(state.iterations()) / pieces;
}
BENCHMARK(BM_RemovePieces)
    ->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with time stopped: the removal frame without the physics step of the freshly dropped
// board, which BM_RemovePieces also times (a step of every piece awake, not the removal's cost).
void BM_RemovePiecesStopped(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  double total = 0.0;
  for (auto _ : state) {
    auto board = std::make_unique<bench::GameOnBoard>(pieces);
    board->Frames(2);
    cb::Time::timeScale = 0.f;
    board->Frames(1);
    const auto start = Clock::now();
    for (cb::DraggableObject* d : board->app.FindObjectsOfType<cb::DraggableObject>()) cb::Remove(d->gameObject());
    board->Frames(1);
    const double took = Seconds(Clock::now() - start);
    cb::Time::timeScale = 1.f;
    state.SetIterationTime(took);
    total += took;
  }
  state.counters["per_piece_us"] = 1e6 * total / static_cast<double>(state.iterations()) / pieces;
}
BENCHMARK(BM_RemovePiecesStopped)
    ->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

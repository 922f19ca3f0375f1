// A save of the whole board, and the whole load of that save (Load Game: the game scene is built
// again and the saved board replaces the starting one, then the save that follows). The load's
// frames are measured one by one: worst_vs_save is its longest frame over one save, in this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/crowded_board.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_manager.h"
#include "platform/store/player_prefs.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The board after a second of play, or nullptr (and the benchmark skipped) without a save manager.
cb::SaveManager* Saves(benchmark::State& state) {
  cb::SaveManager* saves = cb::SaveManager::instance.Get();
  if (!saves) state.SkipWithError("no SaveManager in the scene");
  return saves;
}

double OneSave(cb::SaveManager& saves) {
  const auto start = Clock::now();
  saves.SaveGame();
  return Seconds(Clock::now() - start);
}

void BM_SaveBoard(benchmark::State& state) {
  bench::GameOnBoard board(static_cast<int>(state.range(0)));
  board.Frames(60);
  cb::SaveManager* saves = Saves(state);
  if (!saves) return;
  for (auto _ : state) saves->SaveGame();
  state.counters["bytes_per_piece"] =
      static_cast<double>(cb::PlayerPrefs::GetString(cb::SaveManager::kSaveKey).size()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveBoard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Frames from the request to load until the load's own delayed save is written.
constexpr int kLoadFrames = 5;

void BM_LoadBoard(benchmark::State& state) {
  bench::GameOnBoard board(static_cast<int>(state.range(0)));
  board.Frames(60);
  cb::SaveManager* saves = Saves(state);
  if (!saves) return;
  const double save = OneSave(*saves);
  double worst = 0.0, total = 0.0;
  for (auto _ : state) {
    cb::PlayerPrefs::SetInt(cb::CityBuilderInitializer::kLoadGameKey, 1);
    board.app.LoadScene("CityBuilder");
    double load = 0.0;
    for (int i = 0; i < kLoadFrames; ++i) {
      const auto start = Clock::now();
      board.Frames(1);
      const double frame = Seconds(Clock::now() - start);
      worst = std::max(worst, frame);
      load += frame;
    }
    state.SetIterationTime(load);
    total += load;
  }
  state.counters["save_ms"] = 1000.0 * save;
  state.counters["worst_frame_ms"] = 1000.0 * worst;
  state.counters["worst_vs_save"] = worst / save;
}
BENCHMARK(BM_LoadBoard)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// A save of the whole board, and the whole load of that save (Load Game: the game scene is built
// again and the saved board replaces the starting one, then the save that follows). The load's
// frames are measured one by one, from the request to the frame that writes the load's save:
// frames, worst_frame_ms and worst_vs_save (its longest frame over one save, in this run), and
// worst_held_ms, the longest after the request's own frame (until the sixth round that frame played
// the old board's whole frame before the load took effect at its end; now it is the load's first).
// after_worst_ms is the longest of the few frames of play that follow (the board's first steps).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "bench/crowded_board.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_backups.h"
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

// Every save leaves its copy in the first backup slot under a new serial.
int SavesWritten() {
  const std::optional<cb::SaveBackup> newest = cb::SaveBackups::Read(1);
  return newest ? newest->serial : 0;
}

// A load that has not written its save after this many frames is reported as an error.
constexpr int kMostLoadFrames = 600;
// The frames of play measured after the load.
constexpr int kFramesAfter = 3;

void BM_LoadBoard(benchmark::State& state) {
  bench::GameOnBoard board(static_cast<int>(state.range(0)));
  board.Frames(60);
  cb::SaveManager* saves = Saves(state);
  if (!saves) return;
  const double save = OneSave(*saves);
  double worst = 0.0, held = 0.0, after = 0.0;
  int frames = 0;
  for (auto _ : state) {
    cb::PlayerPrefs::SetInt(cb::CityBuilderInitializer::kLoadGameKey, 1);
    // The old scene is down once this has gone; the load's save is the first after that (a save
    // the old board had asked for may still be written in the request's frame).
    const cb::Ref<cb::GameObject> oldScene(board.app.CreateObject("Scene Before The Load"));
    int savesWhenDown = -1;
    board.app.LoadScene("CityBuilder");
    double load = 0.0;
    int taken = 0;
    while (savesWhenDown < 0 || SavesWritten() == savesWhenDown) {
      if (++taken > kMostLoadFrames) {
        state.SkipWithError("the load wrote no save");
        return;
      }
      const auto start = Clock::now();
      board.Frames(1);
      const double frame = Seconds(Clock::now() - start);
      worst = std::max(worst, frame);
      if (taken > 1) held = std::max(held, frame);
      load += frame;
      if (savesWhenDown < 0 && !oldScene) savesWhenDown = SavesWritten();
    }
    state.SetIterationTime(load);
    frames = std::max(frames, taken);
    state.PauseTiming();
    for (int i = 0; i < kFramesAfter; ++i) {
      const auto start = Clock::now();
      board.Frames(1);
      after = std::max(after, Seconds(Clock::now() - start));
    }
    state.ResumeTiming();
  }
  state.counters["save_ms"] = 1000.0 * save;
  state.counters["frames"] = frames;
  state.counters["worst_frame_ms"] = 1000.0 * worst;
  state.counters["worst_vs_save"] = worst / save;
  state.counters["worst_held_ms"] = 1000.0 * held;
  state.counters["held_vs_save"] = held / save;
  state.counters["after_worst_ms"] = 1000.0 * after;
}
BENCHMARK(BM_LoadBoard)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

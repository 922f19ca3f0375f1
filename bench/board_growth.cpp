// How the game's frame grows with the board: 100 to 10,000 pieces of every kind on the crowded
// board's grid (layers of a pile past 1,024), ten seconds after they were dropped, and the same
// board with time stopped (no physics). A frame that grows linearly keeps per_piece_us flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/crowded_board.h"
#include "game/board/draggable_object.h"
#include "game/creatures/animal.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// How much of the board is at rest: the share of settled pieces, and how many animals and other
// pieces are still awake (what each step pays for).
struct Rest {
  double settledShare = 0.0;
  int awakeAnimals = 0, awakePieces = 0;
};
Rest BoardRest(cb::App& app) {
  auto* world = app.Service<cb::PhysicsWorld>();
  int pieces = 0, settled = 0;
  Rest rest;
  for (cb::DraggableObject* d : app.FindObjectsOfType<cb::DraggableObject>()) {
    cb::Rigidbody* rb = d->gameObject()->GetComponent<cb::Rigidbody>();
    if (!rb) continue;
    ++pieces;
    if (world && world->IsSettled(*rb)) {
      ++settled;
      continue;
    }
    if (d->gameObject()->GetComponent<cb::Animal>())
      ++rest.awakeAnimals;
    else
      ++rest.awakePieces;
  }
  rest.settledShare = pieces ? static_cast<double>(settled) / pieces : 0.0;
  return rest;
}

// The frame of a board `warmUp` frames after its pieces were dropped.
void BoardFrame(benchmark::State& state, int warmUp) {
  const int pieces = static_cast<int>(state.range(0));
  bench::GameOnBoard board(pieces);
  board.Frames(warmUp);
  double running = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    board.Frames(1);
    const double took = Seconds(Clock::now() - start);
    state.SetIterationTime(took);
    running += took;
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const Rest rest = BoardRest(board.app);
  state.counters["settled"] = rest.settledShare;
  state.counters["awake_animals"] = rest.awakeAnimals;
  state.counters["awake_pieces"] = rest.awakePieces;
  // The same board with time stopped: no physics, the rest of the frame as usual.
  cb::Time::timeScale = 0.f;
  board.Frames(2);
  const auto start = Clock::now();
  for (int i = 0; i < state.iterations(); ++i) board.Frames(1);
  const double stopped = Seconds(Clock::now() - start) / frames;
  cb::Time::timeScale = 1.f;
  state.counters["stopped_ms"] = 1000.0 * stopped;
  state.counters["stopped_per_piece_us"] = 1e6 * stopped / pieces;
  state.counters["per_piece_us"] = 1e6 * running / frames / pieces;
}
void BM_BoardFrame(benchmark::State& state) { BoardFrame(state, 600); }
BENCHMARK(BM_BoardFrame)
    ->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten seconds in, the 10,000 pile is still coming down (its top slides off for real); twenty
// seconds in, it has come to rest, and the frame shows what a resting pile of that size costs.
void BM_BoardFrameAtRest(benchmark::State& state) { BoardFrame(state, 1200); }
BENCHMARK(BM_BoardFrameAtRest)->Arg(10000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

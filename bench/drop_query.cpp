// A drop's matching right after the dragged piece moved (the drop always moves it first), against
// the same drop finding its neighbours by a plain scan of every piece, measured in turn in the same
// loop. vs_scan below 1 means the query beats the scan. BM_DropAfterMoveMedian compares the same
// drops by their medians, which one preemption on a shared machine does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>
#include <cstddef>
#include <vector>

#include "bench/crowded_board.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/recipe_matching.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The scan's drop: every piece within reach by position, then the same recipe check the combiner
// makes (without starting anything).
int ScanDrop(const std::vector<cb::Element*>& all, glm::vec3 at, const cb::RecipeBook& book,
             const std::vector<int>& order) {
  std::vector<cb::Element*> nearby;
  for (cb::Element* e : all) {
    if (e->isBeingCombined) continue;
    glm::vec3 d = e->transform().Position() - at;
    if (glm::dot(d, d) <= cb::DraggableObject::kDropRadius * cb::DraggableObject::kDropRadius) nearby.push_back(e);
  }
  const cb::IngredientPool pool = cb::BuildIngredientPool(nearby);
  int formable = 0;
  for (int index : order) formable += cb::CanFormRecipe(book.recipes[static_cast<size_t>(index)], pool) ? 1 : 0;
  return formable;
}

// The drops of both benchmarks below: onto the pieces of the board in turn, lifted as a drop lifts
// the dropped piece, each followed by the scan's drop at the same spot. Times in seconds.
struct DropTimes {
  std::vector<double> drops, scans;
  int64_t formable = 0;
};

// False (the benchmark skipped) when the board has nothing to drop on.
bool TimeDrops(benchmark::State& state, DropTimes& times) {
  bench::GameOnBoard board(static_cast<int>(state.range(0)));
  board.Frames(300);
  cb::ElementCombiner* combiner = cb::ElementCombiner::Instance.Get();
  std::vector<cb::Element*> all = board.app.FindObjectsOfType<cb::Element>();
  if (!combiner || !combiner->recipeBook || all.size() < 2) {
    state.SkipWithError("no board to drop on");
    return false;
  }
  const std::vector<int> order = combiner->recipeBook->MatchingOrder();
  cb::Transform& dragged = all.front()->transform();
  times.drops.reserve(static_cast<size_t>(state.max_iterations));
  times.scans.reserve(static_cast<size_t>(state.max_iterations));
  size_t target = 1;
  for (auto _ : state) {
    target = target % (all.size() - 1) + 1;
    const glm::vec3 spot = all[target]->transform().Position() + glm::vec3(0.f, cb::DraggableObject::kDropLift, 0.f);
    auto start = Clock::now();
    dragged.SetPosition(spot);
    combiner->TryStartCombination(spot, cb::DraggableObject::kDropRadius);
    times.drops.push_back(Seconds(Clock::now() - start));
    state.SetIterationTime(times.drops.back());
    start = Clock::now();
    dragged.SetPosition(spot + glm::vec3(0.01f, 0.f, 0.f));
    times.formable += ScanDrop(all, spot, *combiner->recipeBook, order);
    times.scans.push_back(Seconds(Clock::now() - start));
  }
  return true;
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_DropAfterMove(benchmark::State& state) {
  DropTimes times;
  if (!TimeDrops(state, times)) return;
  const double n = static_cast<double>(std::max<size_t>(times.drops.size(), 1));
  const double query = Sum(times.drops), scan = Sum(times.scans);
  state.counters["drop_us"] = 1e6 * query / n;
  state.counters["scan_us"] = 1e6 * scan / n;
  state.counters["vs_scan"] = query / scan;
  state.counters["formable"] = static_cast<double>(times.formable) / n;
}
BENCHMARK(BM_DropAfterMove)
    ->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same drops and scans, compared by their medians. A drop takes a few microseconds, so on a
// shared machine one preemption inside the thousand drops (or scans) moves the means above by as
// much as the whole difference between the two; the median drop does not see it.
void BM_DropAfterMoveMedian(benchmark::State& state) {
  DropTimes times;
  if (!TimeDrops(state, times)) return;
  const double drop = Median(times.drops), scan = Median(times.scans);
  state.counters["drop_median_us"] = 1e6 * drop;
  state.counters["scan_median_us"] = 1e6 * scan;
  state.counters["vs_scan"] = scan > 0.0 ? drop / scan : 0.0;
  state.counters["formable"] = static_cast<double>(times.formable) / static_cast<double>(std::max<size_t>(times.drops.size(), 1));
}
BENCHMARK(BM_DropAfterMoveMedian)
    ->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

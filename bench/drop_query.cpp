// A drop's matching right after the dragged piece moved (the drop always moves it first), against
// the same drop finding its neighbours by a plain scan of every piece, measured in turn in the same
// loop. vs_scan below 1 means the query beats the scan. BM_DropAfterMoveMedian compares the same
// drops by their medians, which one preemption on a shared machine does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

void BM_DropAfterMove(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  bench::GameOnBoard board(pieces);
  board.Frames(300);
  cb::ElementCombiner* combiner = cb::ElementCombiner::Instance.Get();
  std::vector<cb::Element*> all = board.app.FindObjectsOfType<cb::Element>();
  if (!combiner || !combiner->recipeBook || all.size() < 2) {
    state.SkipWithError("no board to drop on");
    return;
  }
  const std::vector<int> order = combiner->recipeBook->MatchingOrder();
  cb::Transform& dragged = all.front()->transform();
  double query = 0.0, scan = 0.0;
  size_t target = 1;
  int64_t formable = 0;
  for (auto _ : state) {
    // Drops onto the pieces of the board in turn, lifted as a drop lifts the dropped piece.
    target = target % (all.size() - 1) + 1;
    const glm::vec3 spot = all[target]->transform().Position() + glm::vec3(0.f, cb::DraggableObject::kDropLift, 0.f);
    auto start = Clock::now();
    dragged.SetPosition(spot);
    combiner->TryStartCombination(spot, cb::DraggableObject::kDropRadius);
    const double took = Seconds(Clock::now() - start);
    state.SetIterationTime(took);
    query += took;
    start = Clock::now();
    dragged.SetPosition(spot + glm::vec3(0.01f, 0.f, 0.f));
    formable += ScanDrop(all, spot, *combiner->recipeBook, order);
    scan += Seconds(Clock::now() - start);
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["drop_us"] = 1e6 * query / n;
  state.counters["scan_us"] = 1e6 * scan / n;
  state.counters["vs_scan"] = query / scan;
  state.counters["formable"] = static_cast<double>(formable) / n;
}
BENCHMARK(BM_DropAfterMove)
    ->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The same drops and scans as BM_DropAfterMove, compared by their medians. A drop takes a few
// microseconds, so on a shared machine one preemption inside the thousand drops (or scans) moves
// the means above by as much as the whole difference between the two; the median drop does not
// see it.
void BM_DropAfterMoveMedian(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  bench::GameOnBoard board(pieces);
  board.Frames(300);
  cb::ElementCombiner* combiner = cb::ElementCombiner::Instance.Get();
  std::vector<cb::Element*> all = board.app.FindObjectsOfType<cb::Element>();
  if (!combiner || !combiner->recipeBook || all.size() < 2) {
    state.SkipWithError("no board to drop on");
    return;
  }
  const std::vector<int> order = combiner->recipeBook->MatchingOrder();
  cb::Transform& dragged = all.front()->transform();
  std::vector<double> drops, scans;
  size_t target = 1;
  int64_t formable = 0;
  for (auto _ : state) {
    target = target % (all.size() - 1) + 1;
    const glm::vec3 spot = all[target]->transform().Position() + glm::vec3(0.f, cb::DraggableObject::kDropLift, 0.f);
    auto start = Clock::now();
    dragged.SetPosition(spot);
    combiner->TryStartCombination(spot, cb::DraggableObject::kDropRadius);
    drops.push_back(Seconds(Clock::now() - start));
    state.SetIterationTime(drops.back());
    start = Clock::now();
    dragged.SetPosition(spot + glm::vec3(0.01f, 0.f, 0.f));
    formable += ScanDrop(all, spot, *combiner->recipeBook, order);
    scans.push_back(Seconds(Clock::now() - start));
  }
  const double drop = Median(drops), scan = Median(scans);
  state.counters["drop_median_us"] = 1e6 * drop;
  state.counters["scan_median_us"] = 1e6 * scan;
  state.counters["vs_scan"] = scan > 0.0 ? drop / scan : 0.0;
  state.counters["formable"] = static_cast<double>(formable) / static_cast<double>(std::max<size_t>(drops.size(), 1));
}
BENCHMARK(BM_DropAfterMoveMedian)
    ->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

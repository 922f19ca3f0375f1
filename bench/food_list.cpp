// The village's food list with thousands of food pieces: each piece listed as it comes, then taken
// back newest first (a piece that leaves withdraws its food; the newest is the furthest from the
// list's front), and a meal that eats through the whole list oldest first. Both should cost the
// same per piece at any size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/crowded_board.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/game_object.h"

namespace {

struct FoodBoard {
  bench::GameOnBoard board;
  cb::GameManager* manager = board.app.FindObjectOfType<cb::GameManager>();
  std::vector<cb::GameObject*> pieces;
  explicit FoodBoard(int count) {
    for (int i = 0; i < count; ++i) pieces.push_back(board.app.CreateObject("Food"));
  }
};

void BM_FoodListAndWithdrawNewestFirst(benchmark::State& state) {
  FoodBoard food(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (cb::GameObject* piece : food.pieces) food.manager->AddBerries(1, piece);
    for (auto it = food.pieces.rbegin(); it != food.pieces.rend(); ++it) food.manager->AddBerries(-1, *it, true);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(food.pieces.size()));
}
BENCHMARK(BM_FoodListAndWithdrawNewestFirst)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A meal of half as many villagers as food pieces, two units each: it eats the whole list.
void BM_FoodMealEatsTheList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    FoodBoard food(count);
    for (int i = 0; i < count / 2; ++i) food.board.app.CreateObject("Villager")->AddComponent<cb::Human>();
    food.board.Frames(1);  // the villagers join the village
    for (cb::GameObject* piece : food.pieces) food.manager->AddBerries(1, piece);
    state.ResumeTiming();
    food.manager->FeedPeople();
    state.PauseTiming();
    if (food.manager->totalBerryFeedPower != 0) state.SkipWithError("the meal left food");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FoodMealEatsTheList)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// What the shop sells next: the level's candidates, no villager while villagers are plenty, and
// the weighted draw.
#include <climits>

#include "game/creatures/human.h"
#include "game/shop/get_new_item.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// Treats a missing, zero or negative weight as 1, so every candidate can be drawn and the total
// grows with each one.
int WeightAt(const std::vector<int>& weights, size_t i) { return i < weights.size() && weights[i] >= 1 ? weights[i] : 1; }

// Fills the caller's lists with copies, which Candidates may then trim without touching the
// level's tables. An empty level becomes the single candidate 0, and an empty weight list gives
// equal chances.
void UseLevel(const std::vector<int>& levelIndexes, const std::vector<int>& levelWeights, int level,
              std::vector<int>& indexes, std::vector<int>& weights) {
  if (levelIndexes.empty()) {
    Log::Warning("Level " + std::to_string(level) + " array is empty! Defaulting to index 0.");
    indexes = {0};
    weights = {1};
    return;
  }
  indexes = levelIndexes;
  weights = levelWeights.empty() ? std::vector<int>(levelIndexes.size(), 1) : levelWeights;
}

}  // namespace

// Walks the running sum until it reaches the draw. With indexes {3, 7, 24} and weights {2, 1, 3},
// draws 1 and 2 give 3, draw 3 gives 7 and draws 4 to 6 give 24. A draw above the total falls back
// to the first index, and an empty list gives 0.
int GetNewItem::CandidateForDraw(const std::vector<int>& indexes, const std::vector<int>& weights, int64_t draw) {
  int64_t sum = 0;
  for (size_t i = 0; i < indexes.size(); ++i) {
    sum += WeightAt(weights, i);
    if (sum >= draw) return indexes[i];
  }
  return indexes.empty() ? 0 : indexes.front();
}

int GetNewItem::GetWeightedRandomIndex(const std::vector<int>& indexes, const std::vector<int>& weights) {
  // 64-bit: the authored weights are 32-bit each and their sum must not wrap.
  int64_t total = 0;
  for (size_t i = 0; i < indexes.size(); ++i) total += WeightAt(weights, i);
  // Reached only with no candidates, since each one adds at least 1.
  if (total <= 0) return indexes.empty() ? 0 : indexes.front();
  // Below INT_MAX, total + 1 still fits an int. Larger totals take 64 random bits modulo the
  // total, giving 0 to total - 1, and the added 1 moves that to 1 to total.
  const int64_t draw = total < INT_MAX ? Random::Range(1, static_cast<int>(total) + 1)
                                       : 1 + static_cast<int64_t>(Random::Bits64() % static_cast<uint64_t>(total));
  return CandidateForDraw(indexes, weights, draw);
}

void GetNewItem::Candidates(std::vector<int>& indexes, std::vector<int>& weights) const {
  const int level = buttonLevel.Get();
  if (level == 1) {
    UseLevel(level1Indexes, level1Weights, 1, indexes, weights);
  } else if (level == 2) {
    UseLevel(level2Indexes, level2Weights, 2, indexes, weights);
  } else {
    Log::Warning("Unsupported buttonLevel (" + std::to_string(level) + ")! Defaulting to index 0.");
    indexes = {0};
    weights = {1};
  }

  if (Human::count.Get() >= 2) {
    // Runs backwards so that an erase shifts only entries already visited, and removes repeated
    // villager entries as well. Both lists lose the same position to stay paired: {0, 5, 0, 24}
    // with {4, 1, 2, 3} becomes {5, 24} with {1, 3}.
    for (size_t i = indexes.size(); i-- > 0;) {
      if (indexes[i] != kVillagerIndex) continue;
      indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < weights.size()) weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (indexes.empty()) {
      Log::Warning("After removing index 0, no candidates remain. Defaulting to index 0.");
      indexes = {0};
      weights = {1};
    }
  }
}

void GetNewItem::SetNextElement() {
  if (!recipeBook || recipeBook->possibleElements.empty()) {
    Log::Warning("No elements available to spawn!");
    nextElement = 0;
    return;
  }
  std::vector<int> indexes, weights;
  Candidates(indexes, weights);
  int chosen = GetWeightedRandomIndex(indexes, weights);
  // The level tables are authored apart from the recipe book, so a drawn index may lie beyond its
  // end.
  if (chosen < 0 || chosen >= static_cast<int>(recipeBook->possibleElements.size())) {
    Log::Warning("Chosen index " + std::to_string(chosen) + " is out of bounds. Defaulting to 0.");
    chosen = 0;
  }
  nextElement = chosen;
  nextPrice = kPrice;
  if (Text* caption = buyButtonText.Get()) caption->SetText(BuyButtonCaption(kPrice));
}

}  // namespace cb

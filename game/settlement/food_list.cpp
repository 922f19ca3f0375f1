/*
 * Keeps food entries in a linked list for eating order and indexes them by piece for withdrawals.
 * List iterators stay valid while other entries come and go, which is why byPiece_ can hold them.
 * Every entry listed must also be indexed, as Erase relies on finding it.
 */
#include "game/settlement/food_list.h"

#include <algorithm>

namespace cb {

void FoodList::Add(const Ref<GameObject>& piece, int feedPower) {
  if (feedPower <= 0) return;
  items_.push_back({piece, feedPower});
  byPiece_[piece].push_back(std::prev(items_.end()));
  feedPower_ += feedPower;
}

int FoodList::Withdraw(const Ref<GameObject>& piece, int units) {
  int taken = 0;
  while (units > taken) {
    // Looked up afresh each round, because Erase drops the piece's key with its last entry.
    auto found = byPiece_.find(piece);
    if (found == byPiece_.end()) break;
    Item& item = *found->second.front();
    // With entries of 3 and 2 and 4 units asked, the first gives 3 and leaves, the second gives 1
    // and keeps 1.
    const int bite = std::min(item.feedPower, units - taken);
    item.feedPower -= bite;
    feedPower_ -= bite;
    taken += bite;
    if (item.feedPower > 0) break;
    Erase(found->second.front());
  }
  return taken;
}

int FoodList::BiteOldest(int units, Ref<GameObject>& eatenUp) {
  eatenUp.Reset();
  if (items_.empty() || units <= 0) return 0;
  Item& item = items_.front();
  const int bite = std::min(item.feedPower, units);
  item.feedPower -= bite;
  feedPower_ -= bite;
  if (item.feedPower <= 0) {
    // Copied out first, since Erase destroys the entry item refers to.
    eatenUp = item.berryGO;
    Erase(items_.begin());
  }
  return bite;
}

// Only ever the piece's oldest entry: withdrawals and meals both take from the front.
void FoodList::Erase(Place place) {
  auto found = byPiece_.find(place->berryGO);
  std::vector<Place>& places = found->second;
  places.erase(std::find(places.begin(), places.end(), place));
  if (places.empty()) byPiece_.erase(found);
  // Both callers have drained the entry by now, so this takes off 0.
  feedPower_ -= place->feedPower;
  items_.erase(place);
}

}  // namespace cb

#pragma once
// The food on the board, oldest first: the units each piece gives, one entry per registration. A
// village of thousands keeps thousands of entries, so every change costs the same however long the
// list: adding one, a piece's withdrawal (its own entries, oldest first) and a meal's bite off the
// oldest entry. The units listed are kept as a running sum.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"

namespace cb {

class GameObject;

class FoodList {
 public:
  // Food units of one piece; at least 1 while listed.
  struct Item {
    Ref<GameObject> berryGO;
    int feedPower = 0;
  };
  using const_iterator = std::list<Item>::const_iterator;

  // Lists `feedPower` (> 0) units for the piece, newest.
  void Add(const Ref<GameObject>& piece, int feedPower);
  // Takes up to `units` from the piece's entries, oldest first: entries it empties leave, the last
  // one touched may keep the rest. Returns the units taken.
  int Withdraw(const Ref<GameObject>& piece, int units);
  // Bites up to `units` off the oldest entry and returns the units taken. An entry eaten up leaves
  // the list, and its piece is handed back in `eatenUp` (empty otherwise).
  int BiteOldest(int units, Ref<GameObject>& eatenUp);

  int FeedPower() const { return feedPower_; }  // the units of every entry
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const Item& front() const { return items_.front(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  using Place = std::list<Item>::iterator;
  void Erase(Place place);

  std::list<Item> items_;
  // Each piece's entries in the order they were listed (nearly always one).
  std::unordered_map<Ref<GameObject>, std::vector<Place>> byPiece_;
  int feedPower_ = 0;
};

}  // namespace cb

/*
 * Flattens a recipe book into candidates in matching order, each owning a slice of one shared list
 * of needs, then plans a drop by taking the first candidate the free pieces can form until none
 * fits. Plan sorts the pieces by kind and only moves a cursor along each kind as they are used.
 * Its scratch belongs to the matcher, so one matcher must not plan on two threads at once.
 */
#include "game/crafting/drop_matcher.h"

#include <algorithm>

#include "game/board/element.h"
#include "game/board/recipe_book.h"

namespace cb {

DropMatcher::DropMatcher(const RecipeBook& book) {
  for (int recipeIndex : book.MatchingOrder()) {
    const std::vector<int>& kinds = book.recipes[static_cast<size_t>(recipeIndex)].ingredientIndexes;
    if (kinds.empty()) continue;
    Candidate candidate{recipeIndex, static_cast<uint32_t>(needs_.size()), 0, 0};
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
      if (std::find(kinds.begin(), it, *it) != it) continue;  // counted at its first appearance
      needs_.push_back({*it, static_cast<uint32_t>(std::count(it, kinds.end(), *it))});
      // Kinds 64 apart share a bit: 3 and 67 both set bit 3. The mask can therefore only rule a
      // recipe out; the counts checked in Plan decide.
      candidate.kinds |= KindBit(*it);
    }
    candidate.needCount = static_cast<uint32_t>(needs_.size()) - candidate.firstNeed;
    candidates_.push_back(candidate);
  }
}

namespace {

// A stable sort by kind. A drop gathers a dozen pieces or so: moving each into place needs no
// buffer, where std::stable_sort allocates one every time.
void SortByKindKeepingOrder(std::vector<Element*>& pieces) {
  constexpr size_t kFewPieces = 32;
  const auto byKind = [](const Element* a, const Element* b) { return a->elementIndex < b->elementIndex; };
  if (pieces.size() > kFewPieces) {
    std::stable_sort(pieces.begin(), pieces.end(), byKind);
    return;
  }
  for (size_t i = 1; i < pieces.size(); ++i) {
    Element* piece = pieces[i];
    size_t j = i;
    // The strict comparison stops at an equal kind, so pieces of one kind keep their gathering
    // order, and Plan takes the first gathered first.
    for (; j > 0 && byKind(piece, pieces[j - 1]); --j) pieces[j] = pieces[j - 1];
    pieces[j] = piece;
  }
}

}  // namespace

std::vector<PlannedMatch> DropMatcher::Plan(const std::vector<Element*>& elements) const {
  std::vector<PlannedMatch> plan;
  if (elements.empty()) return plan;
  // The pieces by kind, each kind in gathering order; a kind's free pieces are [next, end).
  std::vector<Element*>& byKind = byKind_;
  byKind.assign(elements.begin(), elements.end());
  SortByKindKeepingOrder(byKind);
  std::vector<Kind>& pool = pool_;
  pool.clear();
  for (uint32_t i = 0; i < byKind.size(); ++i) {
    // Sorted pieces make the pool ascend by kind, which the binary search in find relies on. Kinds
    // 3, 3, 5 give 3: [0, 2) and 5: [2, 3).
    if (pool.empty() || pool.back().kind != byKind[i]->elementIndex) pool.push_back({byKind[i]->elementIndex, i, i});
    pool.back().end = i + 1;
  }
  auto find = [&](int kind) -> Kind* {
    auto it = std::lower_bound(pool.begin(), pool.end(), kind, [](const Kind& k, int wanted) { return k.kind < wanted; });
    return it != pool.end() && it->kind == kind ? &*it : nullptr;
  };
  auto present = [&] {
    uint64_t mask = 0;
    for (const Kind& k : pool)
      if (k.next < k.end) mask |= KindBit(k.kind);
    return mask;
  };
  uint64_t mask = present();
  // Each candidate needs at least one piece, so every match moves a cursor and the loop ends. The
  // search restarts at the first candidate each time, so a recipe can form again while its pieces
  // last.
  while (mask != 0) {
    const Candidate* formed = nullptr;
    for (const Candidate& c : candidates_) {
      if ((c.kinds & ~mask) != 0) continue;  // a kind it takes is missing
      bool formable = true;
      for (uint32_t n = c.firstNeed; formable && n < c.firstNeed + c.needCount; ++n) {
        const Kind* k = find(needs_[n].kind);
        formable = k && k->end - k->next >= needs_[n].count;
      }
      if (formable) {
        formed = &c;
        break;
      }
    }
    if (!formed) break;
    PlannedMatch match{formed->recipeIndex, {}};
    for (uint32_t n = formed->firstNeed; n < formed->firstNeed + formed->needCount; ++n) {
      Kind* k = find(needs_[n].kind);
      match.used.insert(match.used.end(), byKind.begin() + k->next, byKind.begin() + k->next + needs_[n].count);
      k->next += needs_[n].count;
    }
    plan.push_back(std::move(match));
    mask = present();
  }
  return plan;
}

}  // namespace cb

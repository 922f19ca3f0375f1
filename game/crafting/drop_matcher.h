#pragma once
// A recipe book made ready for drops: each recipe's needs counted once, in matching order, with a
// mask of the kinds it takes, so a drop rules most recipes out with one comparison and checks the
// rest without building a map of its pieces. It plans exactly what PlanMatches plans.
#include <cstdint>
#include <vector>

#include "game/crafting/recipe_matching.h"

namespace cb {

struct RecipeBook;

class DropMatcher {
 public:
  explicit DropMatcher(const RecipeBook& book);

  // The same combinations, in the same order and with the same pieces, as
  // PlanMatches(book, BuildIngredientPool(elements)).
  std::vector<PlannedMatch> Plan(const std::vector<Element*>& elements) const;

 private:
  struct Need {
    int kind;
    uint32_t count;
  };
  struct Candidate {
    int recipeIndex;
    uint32_t firstNeed, needCount;
    uint64_t kinds;  // KindBit of every kind it takes
  };
  struct Kind {  // a kind's free pieces in the plan's scratch: [next, end)
    int kind;
    uint32_t next, end;
  };
  static uint64_t KindBit(int kind) { return uint64_t{1} << (static_cast<unsigned>(kind) & 63u); }
  std::vector<Candidate> candidates_;  // in matching order; recipes without ingredients never match
  std::vector<Need> needs_;            // each recipe's kinds in order of first appearance
  // A plan's scratch, kept between drops so that a drop allocates nothing for it (Plan calls out to
  // nothing, so one plan never runs inside another).
  mutable std::vector<Element*> byKind_;
  mutable std::vector<Kind> pool_;
};

}  // namespace cb

/*
 * Runs timed work on a loaded board from the drop to the result, frame by frame. A drop makes the
 * combiner start a process that marks its ingredients as being combined; each finished cycle
 * creates results, saves and starts over until an ingredient is used up, picked up or removed. The
 * tests drive this through drops, pick-up events and frames, and read the outcome from the board,
 * the log and the hooks. Recipes and kinds are set up before LoadWork, which loads the board and
 * spawns the two ingredients.
 */
#include "../board/board_fixture.h"

#include "game/board/element_picked_up.h"
#include "game/board/landing_spots.h"
#include "platform/physics/collider.h"
#include "platform/core/log.h"

namespace cb {
namespace {

class CombinationTest : public BoardFixture {
 protected:
  // Villager + kind 7 -> kind 5, one second of game time (8 frames at speed 1).
  void LoadWork(Recipe r = {}) {
    // A recipe without ingredients stands for the default work, and its results and time are then
    // overwritten. A test with its own recipe has to fill in the ingredients.
    if (r.ingredientIndexes.empty()) {
      r.ingredientIndexes = {0, 7};
      r.resultIndexes = {5};
      r.timeToMake = 1;
    }
    book->recipes = {r};
    LoadBoard();
    // Starting elements schedule saves of their own; count only the completions' saves.
    SaveHook::isLoading = [] { return true; };
    // The two stand half a unit apart, both well within the radius of 2 that Drop uses.
    villager = Spawn(0);
    node = Spawn(7, {0.5f, 0, 0});
    Frame();
  }
  void Drop() { combiner->TryStartCombination({0, 0, 0}, 2); }
  // Frames until the result count changes, at most `limit`.
  int FramesUntilResult(int kind, int limit = 400) {
    // Compares with the count at the call, so results of earlier cycles do not matter. A timeout
    // gives -1, which fails the callers' check for more than 0.
    const size_t before = OnBoard(kind).size();
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (OnBoard(kind).size() != before) return n;
    }
    return -1;
  }

  Element* villager = nullptr;
  Element* node = nullptr;
};

TEST_F(CombinationTest, ADestructibleIngredientOfTwoUsesGivesTwoCyclesThenFreesTheVillager) {
  // Set before LoadWork spawns the node, so that it starts with two uses.
  Kind(7).isDestructable = true;
  Kind(7).maxUses = 2;
  LoadWork();
  // The Ref turns false when the element is gone, while the plain pointer `node` would dangle.
  // After the second cycle only the Ref may be asked.
  Ref<Element> nodeRef(node);
  Drop();
  EXPECT_TRUE(Working(villager));
  EXPECT_GT(FramesUntilResult(5), 0);
  EXPECT_TRUE(nodeRef);
  EXPECT_TRUE(Working(villager)) << "still working after the first cycle";
  ASSERT_EQ(combiner->activeCombinations.size(), 1u);
  EXPECT_GT(FramesUntilResult(5), 0);
  // Removals take effect at the end of a frame, so the used-up node needs this one before the Ref
  // is read.
  Frame();
  EXPECT_FALSE(nodeRef);
  EXPECT_TRUE(combiner->activeCombinations.empty());
  EXPECT_FALSE(villager->isBeingCombined);
  EXPECT_FALSE(Working(villager));
  // 30 frames are more than three cycles of 8, enough for an unwanted third result to show.
  Frames(30);
  EXPECT_EQ(OnBoard(5).size(), 2u) << "exactly two cycles";
}

// The combiner keeps a book's matching order between drops; a book handed to it later is matched
// by its own order, not by the one kept for the book before.
TEST_F(CombinationTest, ABookHandedOverLaterIsMatchedByItsOwnOrder) {
  LoadWork();
  Drop();
  ASSERT_TRUE(Working(villager)) << "the first book's recipe started";
  // The pick-up cancels the work and frees both pieces, so the next drop finds the same pair.
  OnElementPickedUp.Raise(node);
  ASSERT_TRUE(combiner->activeCombinations.empty());
  // The new book lists a larger recipe first that this drop cannot form, then the same work with
  // another result: an order kept from the old book would try only the unformable one.
  auto other = std::make_shared<RecipeBook>(*book);
  // This takes index 0, the only index the first book had. It needs two of kind 7 and the board
  // holds one, so the drop has to reach index 1.
  Recipe larger{{0, 7, 7}, {5}, {}, 1.f};
  Recipe work{{0, 7}, {6}, {}, 1.f};
  other->recipes = {larger, work};
  combiner->recipeBook = other;
  Drop();
  EXPECT_TRUE(Working(villager)) << "the new book's recipe started";
  EXPECT_GT(FramesUntilResult(6), 0) << "with the new book's result";
}

TEST_F(CombinationTest, NonDestructibleIngredientsRepeatUntilOneIsPickedUp) {
  LoadWork();
  Drop();
  Ref<GameObject> slider = combiner->activeCombinations.at(0)->sliderGO;
  for (int cycle = 1; cycle <= 3; ++cycle) ASSERT_GT(FramesUntilResult(5), 0) << "cycle " << cycle;
  EXPECT_EQ(saves, 3) << "a save per completion";
  EXPECT_EQ(node->usesLeft, node->maxUses);

  // Three frames of 8 put the pick-up in the middle of the fourth cycle.
  Frames(3);
  OnElementPickedUp.Raise(node);
  EXPECT_TRUE(combiner->activeCombinations.empty());
  EXPECT_FALSE(node->isBeingCombined);
  EXPECT_FALSE(villager->isBeingCombined);
  EXPECT_FALSE(Working(villager));
  Frames(30);
  EXPECT_FALSE(slider);
  EXPECT_EQ(OnBoard(5).size(), 3u) << "nothing after the pick-up";
  EXPECT_EQ(saves, 3);
}

TEST_F(CombinationTest, GameSpeedScalesTheCycle) {
  Recipe r;
  r.ingredientIndexes = {0, 7};
  r.resultIndexes = {5};
  // Five seconds at 8 frames each are 40 frames, and at speed 5 they are 8. A one-second recipe
  // would need 1.6 frames there, and the exact comparison below could not hold.
  r.timeToMake = 5;
  LoadWork(r);
  Drop();
  const int normal = FramesUntilResult(5);
  // The work repeats by itself; without this the second count would begin inside a running cycle
  // instead of at a fresh drop.
  OnElementPickedUp.Raise(node);
  GameManager::gameSpeed = 5.0f;
  Drop();
  const int fast = FramesUntilResult(5);
  EXPECT_EQ(normal, 40);
  EXPECT_EQ(fast * 5, normal);
}

TEST_F(CombinationTest, SpeedZeroHoldsTheSlider) {
  LoadWork();
  Drop();
  Frames(3);
  const float held = ProgressSlider()->value();
  EXPECT_GT(held, 0.0f);
  GameManager::gameSpeed = 0.0f;
  // At speed 1 these 50 frames would complete six cycles.
  Frames(50);
  EXPECT_FLOAT_EQ(ProgressSlider()->value(), held);
  EXPECT_TRUE(OnBoard(5).empty());
  GameManager::gameSpeed = 1.0f;
  EXPECT_GT(FramesUntilResult(5), 0);
}

TEST_F(CombinationTest, APickUpMidCycleFreesEverythingAndProducesNothing) {
  Kind(7).isDestructable = true;
  // A completion would use up the node's only use, so usesLeft still being 1 at the end shows that
  // none took place.
  Kind(7).maxUses = 1;
  LoadWork();
  Drop();
  Ref<GameObject> slider = combiner->activeCombinations.at(0)->sliderGO;
  Frames(4);
  OnElementPickedUp.Raise(villager);
  // The slider object goes at the end of a frame, so its Ref is read only after one more.
  Frame();
  EXPECT_FALSE(slider);
  EXPECT_TRUE(combiner->activeCombinations.empty());
  EXPECT_FALSE(node->isBeingCombined);
  EXPECT_FALSE(Working(villager));
  Frames(20);
  EXPECT_TRUE(OnBoard(5).empty());
  EXPECT_EQ(node->usesLeft, 1) << "no use consumed";
  OnElementPickedUp.Raise(villager);  // a former ingredient finds nothing to cancel
  EXPECT_EQ(combiner->GetNearbyElements({0, 0, 0}, 2).size(), 2u) << "both are free again";
}

TEST_F(CombinationTest, AnIngredientRemovedMidCycleCancelsAtTheNextFrame) {
  LoadWork();
  Drop();
  Frames(3);
  // Unlike a pick-up, a removal raises no event here. The combiner has to notice the missing
  // ingredient itself, which it can do only in the frame after the removal took effect.
  Remove(node->gameObject());
  Frame();  // the removal takes effect at the end of this frame
  EXPECT_EQ(combiner->activeCombinations.size(), 1u);
  Frame();
  EXPECT_TRUE(combiner->activeCombinations.empty());
  EXPECT_FALSE(Working(villager));
  EXPECT_FALSE(villager->isBeingCombined);
  Frames(20);
  EXPECT_TRUE(OnBoard(5).empty());
}

TEST_F(CombinationTest, ResultsAppearAtHeightTwoAndEveryCreatedElementReportsItsTasks) {
  Recipe r;
  r.ingredientIndexes = {0, 7};
  // With spawnAllResults each valid entry creates an element: 3, 3 and 11. The entries -1 and 99
  // name no element and are passed over.
  r.resultIndexes = {3, -1, 3, 99, 11};
  r.timeToMake = 1;
  r.spawnAllResults = true;
  LoadWork(r);
  LogCapture log;
  Drop();
  ASSERT_GT(FramesUntilResult(3), 0);
  ASSERT_EQ(OnBoard(3).size(), 2u) << "duplicates create several; -1 and 99 are skipped";
  ASSERT_EQ(OnBoard(11).size(), 1u);
  for (Element* e : OnBoard(3)) EXPECT_FLOAT_EQ(e->transform().Position().y, 2.0f);
  EXPECT_GT(OnBoard(3)[0]->rb->velocity().y, 0.0f) << "bounced";
  EXPECT_FALSE(log.ContainsText("No valid result")) << "out-of-range entries are skipped silently";
  using T = std::vector<std::pair<std::string, int>>;
  // Tasks come in the order of the result list: two for each element of kind 3, then one for kind
  // 11, five in all.
  EXPECT_EQ(tasks, (T{{"Put a person to work on a tree", 1}, {"Get 5 wood", 1},
                      {"Put a person to work on a tree", 1}, {"Get 5 wood", 1},
                      {"Build A House", 1}}));
}

// Results come down in a ring around the pile, beyond the reach of the next drop there, and never on
// a villager or in the volcano, even when both stand on the ring.
TEST_F(CombinationTest, ResultsLandInARingAroundThePileNeverOnAVillagerOrInTheVolcano) {
  Recipe r;
  r.ingredientIndexes = {0, 7};
  r.resultIndexes = {3, 3, 3, 3, 3, 3};
  r.timeToMake = 1;
  r.spawnAllResults = true;
  LoadWork(r);
  // The mean of the villager at x 0 and the node at x 0.5, which is the centre of the ring. The
  // bystander and the volcano stand on it at opposite sides.
  const glm::vec3 pile{0.25f, 0.f, 0.f};
  Element* bystander = Spawn(0, pile + glm::vec3(LandingRing::kRadius, 0.f, 0.f));
  GameObject* volcano = app.CreateObject("Volcano");
  volcano->tag = "Sell";
  volcano->transform().SetPosition(pile + glm::vec3(-LandingRing::kRadius, 1.f, 0.f));
  auto* crater = volcano->AddComponent<BoxCollider>();
  crater->size = {2.f, 2.f, 2.f};
  crater->isTrigger = true;
  Frame();

  Drop();
  ASSERT_GT(FramesUntilResult(3), 0);
  std::vector<Element*> landed = OnBoard(3);
  for (Element* blueprint : OnBoard(24)) landed.push_back(blueprint);
  ASSERT_EQ(landed.size(), 7u) << "six results and the blueprint of a first completion";
  for (Element* e : landed) {
    const glm::vec3 at = e->transform().Position();
    // Measured on the ground only, because the landing pieces are still at various heights.
    const glm::vec2 flat{at.x - pile.x, at.z - pile.z};
    EXPECT_NEAR(glm::length(flat), LandingRing::kRadius, 1e-3f) << "on the ring";
    for (Element* worker : {villager, bystander}) {
      const glm::vec3 w = worker->transform().Position();
      EXPECT_GT(glm::length(glm::vec2(at.x - w.x, at.z - w.z)), 1.f) << "not on a villager";
    }
    const glm::vec3 v = volcano->transform().Position();
    EXPECT_FALSE(std::abs(at.x - v.x) < 1.f && std::abs(at.z - v.z) < 1.f) << "not in the volcano";
    for (Element* other : landed)
      if (other != e) {
        EXPECT_GT(glm::distance(at, other->transform().Position()), 0.5f) << "not on each other";
      }
  }
}

TEST_F(CombinationTest, AnOutOfRangeWeightedPickWarnsAndTheCompletionGoesOn) {
  Recipe r;
  r.ingredientIndexes = {0, 7};
  // Without spawnAllResults one result is picked by weight, and the only candidate is out of
  // range. Such a pick warns, while a bad entry among results that are all spawned is skipped
  // silently.
  r.resultIndexes = {99};
  r.timeToMake = 1;
  LoadWork(r);
  LogCapture log;
  Drop();
  // No result will appear to wait for, so the blueprint, kind 24, marks the completion.
  ASSERT_GT(FramesUntilResult(24), 0) << "the blueprint still comes";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No valid result or out-of-bounds index selected for this recipe!"));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(OnBoard(5).size(), 0u);
}

TEST_F(CombinationTest, AnUndiscoveredRecipeLeavesAnAccidentalBlueprintAboveTheResults) {
  std::vector<std::pair<GameObject*, int>> marked;
  bool discovered = false;
  // Both hooks hold this test's locals by reference and must not be called after it returns. The
  // flag is read at each call, so changing it later affects the next completion.
  CraftingHooks::isBlueprintDiscovered = [&](int) { return discovered; };
  CraftingHooks::markAccidentalBlueprint = [&](GameObject& g, int recipe) { marked.emplace_back(&g, recipe); };
  LoadWork();
  Drop();
  ASSERT_GT(FramesUntilResult(24), 0);
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].second, 0);
  EXPECT_FLOAT_EQ(marked[0].first->transform().Position().y, 3.0f);
  EXPECT_EQ(marked[0].first->GetComponent<Element>()->rb->velocity(), glm::vec3(0.0f)) << "not bounced";
  // The second completion finds the recipe discovered and must not mark another blueprint.
  discovered = true;
  ASSERT_GT(FramesUntilResult(5), 0);
  EXPECT_EQ(marked.size(), 1u);
}

TEST_F(CombinationTest, WithoutABlueprintTemplateTheCompletionWarnsAndGoesOn) {
  // Leaves indexes 0 to 19: the kinds 0, 5 and 7 of this work remain, the blueprint's 24 does not.
  book->possibleElements.resize(20);
  LoadWork();
  LogCapture log;
  Drop();
  ASSERT_GT(FramesUntilResult(5), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Blueprint template index 24 is not valid!"));
  EXPECT_EQ(saves, 1);
}

TEST_F(CombinationTest, AZeroTimeRecipeCompletesOncePerFrameWithoutStickingItsIngredients) {
  Recipe r;
  r.ingredientIndexes = {0, 7};
  r.resultIndexes = {5};
  r.timeToMake = 0;
  LoadWork(r);
  Drop();
  // No frame has run since the drop. A completion inside the start would restart itself without
  // end at zero time, so each one has to wait for a frame.
  EXPECT_TRUE(OnBoard(5).empty()) << "never completes inside its own start";
  Frames(3);
  EXPECT_EQ(OnBoard(5).size(), 3u);
  OnElementPickedUp.Raise(node);
  EXPECT_FALSE(villager->isBeingCombined);
  EXPECT_TRUE(combiner->activeCombinations.empty());
}

}  // namespace
}  // namespace cb

// The day clock and the running combinations, kept beside the board save and brought back by a load.
#include <gtest/gtest.h>

#include "game/crafting/element_combiner.h"
#include "game/persistence/running_state.h"
#include "game/persistence/running_state_keeper.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/light_manager.h"
#include "platform/core/log.h"
#include "save_fixture.h"

namespace cb::testing {
namespace {

// Kinds index the fixture's templates. The stored board texts further down spell wood and stone as
// plain 3 and 4, so changing a value here means changing those strings too.
constexpr int kWood = 3, kStone = 4, kBerry = 6;

// The clock and elapsed values, such as 77.25 and -12.5, are exact in binary, so the floats can be
// compared with plain equality after the trip through text.
TEST(RunningStateText, WritesAndReadsBackTheClockAndTheCombinations) {
  RunningState state;
  state.hasClock = true;
  state.timeOfDay = 77.25f;
  state.timeToEat = -12.5f;
  // Each entry holds the recipe index, the elapsed seconds and two parallel lists: the
  // ingredients' places and the kind at each place. The places 4, 0, 9 are out of order, so a
  // writer or reader that sorted them would be caught.
  state.combinations = {{2, 3.75f, {4, 0, 9}, {0, 1, 1}}, {0, 0.f, {1}, {5}}};
  const std::optional<RunningState> back = ParseRunningState(RunningStateToJson(state));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->hasClock);
  EXPECT_EQ(back->timeOfDay, 77.25f);
  EXPECT_EQ(back->timeToEat, -12.5f);
  ASSERT_EQ(back->combinations.size(), 2u);
  EXPECT_EQ(back->combinations[0].recipeIndex, 2);
  EXPECT_EQ(back->combinations[0].elapsed, 3.75f);
  EXPECT_EQ(back->combinations[0].ingredients, (std::vector<int>{4, 0, 9}));
  EXPECT_EQ(back->combinations[0].kinds, (std::vector<int>{0, 1, 1}));
}

// One text and what must be left of it: readable says whether parsing returns a state at all, and
// combinations counts the entries that survive.
struct TextCase {
  const char* name;
  const char* text;
  bool readable;
  bool hasClock;
  size_t combinations;
};

class RunningStateParseTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RunningStateParseTest, BadTextsGiveNothingAndBadEntriesAreLeftOut) {
  const TextCase& c = GetParam();
  const std::optional<RunningState> state = ParseRunningState(c.text);
  ASSERT_EQ(state.has_value(), c.readable);
  // An unreadable text ends here, since there is no state to look into.
  if (!state) return;
  EXPECT_EQ(state->hasClock, c.hasClock);
  EXPECT_EQ(state->combinations.size(), c.combinations);
}

// Damage has two levels. Text that is not a JSON object gives no state, while a bad part inside an
// object costs only that part: two ingredients with one kind drop that combination, yet the state
// is still returned. An empty object is readable and simply has neither clock nor work.
INSTANTIATE_TEST_SUITE_P(
    Texts, RunningStateParseTest,
    ::testing::Values(
        TextCase{"NotJson", "{clock", false, false, 0}, TextCase{"NotAnObject", "[1,2]", false, false, 0},
        TextCase{"Empty", "{}", true, false, 0},
        TextCase{"ClockOnly", R"({"clock":{"timeOfDay":60,"timeToEat":-10}})", true, true, 0},
        TextCase{"ClockWithAText", R"({"clock":{"timeOfDay":"noon","timeToEat":-10}})", true, false, 0},
        TextCase{"KindsDoNotMatchIngredients",
                 R"({"combinations":[{"recipeIndex":1,"elapsed":2,"ingredients":[0,1],"kinds":[0]}]})", true, false, 0},
        TextCase{"NegativePlace",
                 R"({"combinations":[{"recipeIndex":1,"elapsed":2,"ingredients":[-1],"kinds":[0]}]})", true, false, 0},
        TextCase{"NoIngredients",
                 R"({"combinations":[{"recipeIndex":1,"elapsed":2,"ingredients":[],"kinds":[]}]})", true, false, 0},
        TextCase{"OneGoodOneBad",
                 R"({"combinations":[{"recipeIndex":1,"elapsed":2,"ingredients":[3],"kinds":[0]},)"
                 R"({"recipeIndex":"x","elapsed":2,"ingredients":[3],"kinds":[0]}]})",
                 true, false, 1}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The save fixture's game scene with a crafting manager (wood + stone -> berry in 10 s) and the day
// clock.
class RunningStateTest : public SaveFixture {
 protected:
  // The recipe goes into the shared book before any scene exists, and the managers are built
  // through moreContent, so each EnterGame makes a new combiner, clock and keeper with nothing
  // carried over in memory.
  RunningStateTest() {
    Recipe recipe;
    recipe.ingredientIndexes = {kWood, kStone};
    recipe.resultIndexes = {kBerry};
    recipe.timeToMake = 10.f;
    book->recipes = {recipe};
    moreContent = [this](Scene& s) {
      s.Create("Combiner")->AddComponent<ElementCombiner>()->recipeBook = book;
      light = s.Create("Light Manager")->AddComponent<LightManager>();
      s.Create("Running State Keeper")->AddComponent<RunningStateKeeper>();
    };
  }
  // Null until the first EnterGame, then pointed at the new clock each time the scene is built. Do
  // not keep a copy across a second EnterGame.
  LightManager* light = nullptr;
};

TEST_F(RunningStateTest, ALoadBringsBackTheClockAndTheWorkWhereTheSaveLeftThem) {
  EnterGame();
  GameObject* wood = Spawn(kWood, {2.f, 0.5f, 0.f});
  Spawn(kStone, {2.6f, 0.5f, 0.f});
  Spawn(kWood, {-5.f, 0.5f, 0.f});  // a bystander between them in the save's list
  Settle();
  // The stone lies 0.6 from this wood and the spare wood 7 away, so the work takes the near pair
  // and leaves the spare one free.
  ElementCombiner::Instance->TryStartCombination(wood->transform().Position(), 2.f);
  ASSERT_EQ(ElementCombiner::Instance->activeCombinations.size(), 1u);
  Frames(150);  // 2.5 s of work
  // The clock is set right before the save, with no frame between, so the saved values are these
  // and not ones that have run on.
  light->timeOfDay = 93.f;
  light->timeToEat = 23.f;
  Manager().SaveGame();
  const float elapsed = ElementCombiner::Instance->activeCombinations[0]->elapsed;
  ASSERT_NEAR(elapsed, 2.5f, 0.05f);

  // The flag has to be stored before the scene is entered, because the load happens within
  // EnterGame.
  store->SetInt("LoadGame", 1);
  EnterGame();
  ASSERT_TRUE(ElementCombiner::Instance);
  ASSERT_EQ(ElementCombiner::Instance->activeCombinations.size(), 1u) << "the work goes on";
  const auto& process = *ElementCombiner::Instance->activeCombinations[0];
  EXPECT_NEAR(process.elapsed, elapsed, 0.05f);
  // The bool adds as 0 or 1, which makes this the number of elements claimed by the resumed work.
  int taken = 0;
  for (Element* e : Board()) taken += e->isBeingCombined;
  EXPECT_EQ(taken, 2) << "the bystander stays free";
  EXPECT_NEAR(light->timeOfDay, 93.f, 0.05f) << "the day goes on from where it was";
  EXPECT_NEAR(light->timeToEat, 23.f, 0.05f);

  auto berries = [this] {
    int n = 0;
    for (Element* e : Board()) n += e->elementIndex == kBerry;
    return n;
  };
  // 420 frames are 7 s, which brings the work to about 2.5 + 7 = 9.5 s, short of 10. The next 60
  // frames take it to about 10.5 s. Had the timer restarted at the load, it would stand near 8 s
  // and there would be no berry.
  Frames(7 * 60);  // most of the rest of the 10 s
  EXPECT_EQ(berries(), 0) << "not yet";
  Frames(60);
  EXPECT_EQ(berries(), 1) << "it completes 10 s of work after it began, not 10 s after the load";
}

// Parses the stored text afresh on each call, so it shows what the keeper wrote last.
std::optional<RunningState> Stored() { return ParseRunningState(PlayerPrefs::GetString(kRunningStateKey)); }

TEST_F(RunningStateTest, TheKeeperStoresTheClockEveryFewSecondsAndAtOnceWhenADayEnds) {
  EnterGame();
  Settle();
  Manager().SaveGame();  // the board the keeper's refreshes refer to
  light->timeOfDay = 60.f;
  light->timeToEat = -10.f;
  // Runs one whole refresh period at 60 frames a second, plus two frames to cover rounding.
  Frames(static_cast<int>(RunningStateKeeper::kRefreshSeconds * 60.f) + 2);
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->timeToEat, -10.f) << "kept within a few seconds";

  // A meal stores the new day at once; the clock goes with it, or a load would feed the village again.
  light->timeToEat = LightManager::kEatReset;
  // The day changes after timeToEat is reset, so the frame that notices the new day finds the new
  // clock value as well. One frame is far too short for the timed refresh to explain the write.
  GameManager::day = GameManager::day + 1;
  Frame();
  EXPECT_EQ(Stored()->timeToEat, LightManager::kEatReset);
}

TEST_F(RunningStateTest, ASaveWithoutTheRunningStateLoadsAsBefore) {
  startingBoard = {{kWood, {1.f, 0.5f, 0.f}}};
  store->SetString("SaveGameData", R"({"objects":[{"elementIndex":3,"position":{"x":1,"y":0.5,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1}}],"tasks":[],"blueprints":[]})");
  store->SetInt("LoadGame", 1);
  // Capturing starts before EnterGame, as the load logs its lines in there.
  LogCapture log;
  EnterGame();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
  EXPECT_FALSE(log.ContainsText("running state"));
  EXPECT_EQ(light->timeOfDay, LightManager::kStartTimeOfDay);
  EXPECT_EQ(light->timeToEat, LightManager::kEatReset);
  EXPECT_TRUE(ElementCombiner::Instance->activeCombinations.empty());
}

TEST_F(RunningStateTest, AStaleRunningStateThatNoLongerMatchesTheBoardResumesNothing) {
  store->SetString("SaveGameData", R"({"objects":[{"elementIndex":3,"position":{"x":1,"y":0.5,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1}}],"tasks":[],"blueprints":[]})");
  // The board has a single object, kind 3 at place 0. The first combination also wants place 1,
  // which does not exist, and the second expects kind 4 at place 0. Both are refused, for
  // different reasons, and one warning counts them together.
  store->SetString(kRunningStateKey, R"({"combinations":[{"recipeIndex":0,"elapsed":4,"ingredients":[0,1],"kinds":[3,4]},{"recipeIndex":0,"elapsed":4,"ingredients":[0],"kinds":[4]}]})");
  store->SetInt("LoadGame", 1);
  LogCapture log;
  EnterGame();
  EXPECT_TRUE(ElementCombiner::Instance->activeCombinations.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved running state: 2 combinations no longer match the board."));
}

}  // namespace
}  // namespace cb::testing

/*
 * Runs the save manager inside a small game scene and checks both directions: the live board,
 * tasks and recipe counter going out as text, and stored text rebuilding them. Tests either save
 * and examine what was flushed, or store a text of their own, call LoadGame and run frames until
 * the board has caught up. The later tests cover delayed saves, which are due a frame after the
 * request, and the manager's life across scenes. Counts of writes are compared with a number taken
 * beforehand, because elements starting up ask for saves too.
 */
#include <algorithm>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "game/board/save_hook.h"
#include "game/persistence/save_game_data.h"
#include "save_fixture.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace cb::testing {
namespace {

// A board element reduced to what a save must bring back. The order uses kind, then x and z, so
// elements of one kind need different x or z to be paired reliably.
struct Placed {
  int kind;
  glm::vec3 position;
  glm::quat rotation;
  bool operator<(const Placed& o) const {
    return std::tie(kind, position.x, position.z) < std::tie(o.kind, o.position.x, o.position.z);
  }
};

class SaveGameTest : public SaveFixture {
 protected:
  // Sorted, so that the boards before and after a load can be compared index by index whatever
  // order the objects are found in.
  std::vector<Placed> PlacedBoard() {
    std::vector<Placed> placed;
    for (Element* e : Board())
      placed.push_back({e->elementIndex, e->transform().Position(), e->transform().Rotation()});
    std::sort(placed.begin(), placed.end());
    return placed;
  }
  // An unreadable text is recorded as a failure and yields an empty save, so the calling test
  // carries on instead of reading a missing value.
  SaveGameData StoredSave() {
    SaveGameParse parsed = ParseSaveGameData(PlayerPrefs::GetString(SaveManager::kSaveKey));
    EXPECT_TRUE(parsed.data) << parsed.error;
    return parsed.data.value_or(SaveGameData{});
  }
  void StoreSave(const SaveGameData& data) { PlayerPrefs::SetString(SaveManager::kSaveKey, SaveGameDataToJson(data)); }
};

TEST_F(SaveGameTest, BoardComesBackWithItsKindsAndPosesFreshAndUnbounced) {
  EnterGame();
  Spawn(3, {1.1f, 0.5f, -2.3f}, glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.2f, 1.f, 0.1f))));
  Spawn(6, {-4.f, 0.5f, 0.1f});
  Spawn(6, {0.3f, 0.5f, 7.7f}, glm::angleAxis(-2.f, glm::vec3(0.f, 1.f, 0.f)));
  Settle();
  // Uses are lowered from 3 to 1 before the save. The final check expects full uses again, since a
  // loaded element is made afresh and does not keep its wear.
  for (Element* e : Board()) e->usesLeft = 1;
  Manager().SaveGame();
  const std::string text = store->flushedSave;
  const std::vector<Placed> saved = PlacedBoard();

  // The board is swapped for a single kind 11, so the load has to clear what is there as well as
  // add what was saved.
  for (Element* e : Board()) Remove(e->gameObject());
  Spawn(11, {5.f, 0.5f, 5.f});
  Settle();  // the new board saves itself over the text
  PlayerPrefs::SetString(SaveManager::kSaveKey, text);
  Manager().LoadGame();
  Frames(3);

  const std::vector<Placed> loaded = PlacedBoard();
  ASSERT_EQ(loaded.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(loaded[i].kind, saved[i].kind);
    // Positions are compared exactly, so the text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(loaded[i].position, saved[i].position) << "kind " << saved[i].kind;
    // The transform normalises every rotation it is given, which may move the last bit.
    EXPECT_NEAR(std::abs(glm::dot(loaded[i].rotation, saved[i].rotation)), 1.f, 1e-6f) << "kind " << saved[i].kind;
  }
  for (Element* e : Board()) EXPECT_EQ(e->usesLeft, e->maxUses);
}

TEST_F(SaveGameTest, EmptyBoardWithoutTaskManagerStillWritesTheTextAndTheCounterAndFlushes) {
  hasTaskManager = false;
  // A counter other than the default 0 shows that it is written even when there is nothing else to
  // save.
  nextRecipeIndex = 4;
  EnterGame();
  Manager().SaveGame();
  EXPECT_EQ(store->flushedSave, R"({"objects":[],"tasks":[],"blueprints":[]})");
  EXPECT_EQ(store->flushedIndex, 4);
}

TEST_F(SaveGameTest, TextIsCompactWithMembersInLayoutOrder) {
  tasks = {{"Get 5 wood", "", 5, 2, 0}};
  EnterGame();
  Spawn(3, {0.1f, 0.5f, -2.f});
  Settle();
  Manager().SaveGame();
  // The float 0.1 must appear as 0.1; widened to a double before printing it would come out as
  // 0.10000000149011612. Whole numbers keep their decimal point, as in -2.0. A change in spacing
  // or member order fails here too.
  EXPECT_EQ(store->flushedSave,
            R"({"objects":[{"elementIndex":3,"position":{"x":0.1,"y":0.5,"z":-2.0},)"
            R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],)"
            R"("tasks":[{"taskName":"Get 5 wood","currentAmount":2}],"blueprints":[]})");
}

TEST_F(SaveGameTest, TasksAreSavedInListOrder) {
  tasks = {{"Build A House", "", 1, 1, 0}, {"Get 5 wood", "", 5, 3, 0}};
  EnterGame();
  Manager().SaveGame();
  SaveGameData data = StoredSave();
  ASSERT_EQ(data.tasks.size(), 2u);
  EXPECT_EQ(data.tasks[0].taskName, "Build A House");
  EXPECT_EQ(data.tasks[0].currentAmount, 1);
  EXPECT_EQ(data.tasks[1].taskName, "Get 5 wood");
  EXPECT_EQ(data.tasks[1].currentAmount, 3);
}

TEST_F(SaveGameTest, TaskProgressIsRestoredByTrimmedCaseBlindNameIntoTheFirstMatch) {
  tasks = {{"Get 5 wood", "", 5, 0, 0},
           {"Build A House", "", 1, 0, 0},
           {"Build A House", "", 1, 0, 0},
           {"Buy an item", "", 1, 2, 0}};
  EnterGame();
  SaveGameData data;
  // Trimming and ignoring case sends the first entry to tasks[0]. Both house entries resolve to
  // tasks[1], which gets 1 and then 4, and tasks[2] is never reached. The vanished task matches
  // nothing and is passed over.
  data.tasks = {{"  GET 5 WOOD \t", 9}, {"Build A House", 1}, {"build a house", 4}, {"Vanished task", 7}};
  StoreSave(data);
  Manager().LoadGame();

  EXPECT_EQ(tasks[0].currentAmount, 9) << "not clamped to the required 5";
  EXPECT_EQ(tasks[1].currentAmount, 4) << "the later entry wins";
  EXPECT_EQ(tasks[2].currentAmount, 0) << "only the first match is written";
  EXPECT_EQ(tasks[3].currentAmount, 2) << "a task without an entry keeps its progress";
}

TEST_F(SaveGameTest, WithoutATaskManagerTheRestStillLoads) {
  EnterGame();
  // With no task list the saved progress must be ignored. The fixture's writer uses at(), which
  // throws on the empty list if the load tries to write an amount anyway.
  hasTaskManager = false;
  SaveGameData data;
  data.objects = {{11, {1.f, 0.5f, 1.f}, {1, 0, 0, 0}}};
  data.tasks = {{"Get 5 wood", 3}};
  StoreSave(data);
  LogCapture log;
  Manager().LoadGame();
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
  ASSERT_EQ(Board().size(), 1u);
  EXPECT_EQ(Board()[0]->elementIndex, 11);
}

TEST_F(SaveGameTest, BlueprintIsSavedTwiceAndComesBackOnceFromItsRecipe) {
  nextRecipeIndex = 4;
  EnterGame();
  GameObject* blueprint = Spawn(kBlueprintKind, {2.f, 0.5f, 2.f});
  // Differs from the counter's 4, so a mix-up between the blueprint's own recipe and the next one
  // to hand out would show.
  blueprint->GetComponent<BlueprintStandIn>()->recipeIndex = 3;
  Settle();
  Manager().SaveGame();
  SaveGameData data = StoredSave();
  // The blueprint is listed among the objects and again, with its recipe, among the blueprints.
  // The load has to make one object from the two entries.
  ASSERT_EQ(data.objects.size(), 1u);
  EXPECT_EQ(data.objects[0].elementIndex, kBlueprintKind);
  ASSERT_EQ(data.blueprints.size(), 1u);
  EXPECT_EQ(data.blueprints[0].recipeIndex, 3);
  EXPECT_EQ(store->flushedIndex, 4);

  // Cleared so that the 4 expected after the load can only come from the store.
  nextRecipeIndex = 0;
  Manager().LoadGame();
  Frame();
  std::vector<BlueprintStandIn*> loaded = Blueprints();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->recipeIndex, 3);
  EXPECT_TRUE(loaded[0]->isLoaded);
  // A single element in this list means that the restore ran once for the blueprint.
  EXPECT_EQ(loaded[0]->initializedWith, std::vector<int>{3});
  EXPECT_EQ(loaded[0]->transform().Position(), glm::vec3(2.f, 0.5f, 2.f));
  EXPECT_EQ(Board().size(), 1u);
  EXPECT_EQ(nextRecipeIndex, 4);
  EXPECT_EQ(panelRefreshes, 1);
  EXPECT_TRUE(loadingDuringRestore) << "the board sees the load running";
  EXPECT_FALSE(Manager().isLoading);
}

TEST_F(SaveGameTest, LoadWithoutASaveStillReadsTheBlueprintCounter) {
  startingBoard = {{6, {0.f, 0.5f, 0.f}}};
  EnterGame();
  // Settle must not run before this. The starting element's delayed save would then land, LoadGame
  // would find a text, and the counter set here would be overwritten.
  PlayerPrefs::SetInt(SaveManager::kBlueprintIndexKey, 7);
  LogCapture log;
  Manager().LoadGame();
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No save data found!"));
  EXPECT_EQ(nextRecipeIndex, 7);
  EXPECT_EQ(Board().size(), 1u) << "the board stays as the scene built it";
  EXPECT_EQ(panelRefreshes, 0);
  EXPECT_FALSE(Manager().isLoading);
}

class DelayedSaveTest : public SaveGameTest, public ::testing::WithParamInterface<float> {};

// The requester asks during the first frame's update and the save comes in the second. With a time
// scale of 0 game time stands still, so the wait has to be counted in frames and not in scaled
// seconds.
TEST_P(DelayedSaveTest, WaitsExactlyOneFrameWhateverTheTimeScale) {
  EnterGame();
  Settle();
  Time::timeScale = GetParam();
  const int before = store->saveWrites;
  requester->requestsPerFrame = 1;
  Frame();
  EXPECT_EQ(store->saveWrites, before) << "not in the frame of the request";
  Frame();
  EXPECT_EQ(store->saveWrites, before + 1);
  // Compared with the earlier count of writes, so this also requires that every save so far was
  // flushed exactly once.
  EXPECT_EQ(store->flushes, before + 1);
  Frames(3);
  EXPECT_EQ(store->saveWrites, before + 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedSaveTest, ::testing::Values(1.f, 0.f));

TEST_F(SaveGameTest, RequestsInOneFrameShareOneSave) {
  EnterGame();
  Settle();
  const int before = store->saveWrites;
  // The requester zeroes this after asking, so the second frame adds no request of its own.
  requester->requestsPerFrame = 3;
  Frames(2);
  // Three requests in one frame: one save, one frame later, answers all of them.
  EXPECT_EQ(store->saveWrites, before + 1);
  requester->requestsPerFrame = 2;
  Frames(2);
  EXPECT_EQ(store->saveWrites, before + 2) << "a later frame's requests get a save of their own";
}

TEST_F(SaveGameTest, ObjectsRemovedInTheFrameOfTheRequestAreNotSaved) {
  EnterGame();
  Spawn(3, {1.f, 0.5f, 1.f});
  GameObject* sold = Spawn(4, {-1.f, 0.5f, 1.f});
  Settle();
  // Settle has already stored both objects. Finding one afterwards proves that the delayed save
  // ran and that it read the board after the removal, not at the moment of the request.
  Manager().SaveGameDelayed();
  Remove(sold);
  Frame();
  SaveGameData data = StoredSave();
  ASSERT_EQ(data.objects.size(), 1u);
  EXPECT_EQ(data.objects[0].elementIndex, 3);
}

TEST_F(SaveGameTest, RequestWhileLoadingIsDropped) {
  EnterGame();
  Settle();
  const int before = store->saveWrites;
  Manager().isLoading = true;
  SaveGameDelayed();  // the board's way in
  Manager().isLoading = false;
  // Two frames would be enough for a delayed save to land, so the request was dropped and not held
  // back until loading ended.
  Frames(2);
  EXPECT_EQ(store->saveWrites, before);
}

TEST_F(SaveGameTest, ElementsRestoredByALoadScheduleASave) {
  EnterGame();
  SaveGameData data;
  data.objects = {{6, {1.f, 0.5f, 1.f}, {1, 0, 0, 0}}};
  StoreSave(data);
  Manager().LoadGame();
  // Taken after StoreSave, which writes the same key, so that only the save asked for by the
  // restored element is counted.
  const int before = store->saveWrites;
  Frames(2);
  EXPECT_EQ(store->saveWrites, before + 1);
}

TEST_F(SaveGameTest, ADelayedSaveOutlivingItsSceneDoesNotOverwriteTheSave) {
  EnterGame();
  Spawn(3, {1.f, 0.5f, 1.f});
  Settle();
  const std::string saved = store->flushedSave;
  const int before = store->saveWrites;
  // The manager outlives the scene, so a save still pending could write the menu's empty board
  // over the game. The write count, the flushed text and the log line together show that it was
  // given up.
  requester->requestsPerFrame = 1;
  Frame();  // the delayed save is asked for, due a frame later
  ASSERT_TRUE(app.LoadScene("Menu"));  // goes before it is due
  LogCapture log;
  Frames(2);
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  EXPECT_EQ(store->saveWrites, before);
  EXPECT_EQ(store->flushedSave, saved);
  EXPECT_TRUE(log.ContainsText("Delayed save dropped"));
}

TEST_F(SaveGameTest, OneManagerServesEveryScene) {
  EnterGame();
  SaveManager* first = SaveManager::instance.Get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Frame();
  EXPECT_EQ(SaveManager::instance.Get(), first);
  // The scene builder creates another Save Manager here. The extra frame lets that copy go, and
  // the same pointer must still be in place.
  EnterGame();
  Frame();
  EXPECT_EQ(SaveManager::instance.Get(), first);
  EXPECT_EQ(app.FindObjectsOfType<SaveManager>().size(), 1u) << "the game scene's copy removed itself";
}

TEST_F(SaveGameTest, BoardLosesItsWayToTheSaveWhenTheManagerGoes) {
  EnterGame();
  ASSERT_TRUE(HasSaveManager());
  // Removed at once, not at the end of a frame. Afterwards the board's two questions must answer
  // false without reaching for the manager that is gone.
  app.RemoveNow(Manager().gameObject());
  EXPECT_FALSE(SaveManager::instance);
  EXPECT_FALSE(HasSaveManager());
  EXPECT_FALSE(SaveIsLoading());
}

}  // namespace
}  // namespace cb::testing

// The save's messages in the shipped scenes: a damaged save stops the game with a choice, a store
// that keeps nothing says so once, and the menu offers the previous save when the current one does
// not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/forwarding_store.h"
#include "game/persistence/save_game_data.h"
#include "game/persistence/running_state.h"
#include "game/persistence/save_manager.h"
#include "game/settlement/light_manager.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/scratch_dir.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// A store whose trouble a test can switch on.
class TroubledStore : public ForwardingStore {
 public:
  // Read at each call, so a test can set it while the app is running and the next question gets
  // the new answer.
  std::string problem;
  std::string PersistenceProblem() const override { return problem; }
};

// Each test picks its store through Install, fills PlayerPrefs and only then loads a scene,
// because the scene reads the save while it starts. Install must come first: it puts in place the
// store that the preferences are written to.
class SaveNoticesTest : public ::testing::Test {
 protected:
  void Install(std::unique_ptr<PreferenceStore> store) {
    GameOptions options;
    options.prefsStore = std::move(store);
    options.publisher = std::make_unique<FakePublisher>();
    options.audioBackend = std::make_unique<NullAudioBackend>();
    options.seed = 1;
    InstallGame(app, std::move(options));
  }
  // The raw pointer is taken before the store is moved into the options. It is only borrowed, and
  // it stays null when a test calls the other Install with a store of its own.
  void Install() {
    auto store = std::make_unique<TroubledStore>();
    troubled = store.get();
    Install(std::move(store));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }
  // Runs one frame after the click, so callers add steps only for what takes longer, such as a
  // change of scene.
  void Click(const std::string& name) {
    GameObject* object = app.Find(name);
    ASSERT_NE(object, nullptr) << name << " is not shown";
    object->GetComponent<Button>()->onClick.Raise();
    Step();
  }
  bool Shown(const std::string& name) { return app.Find(name) != nullptr; }
  // Sorted, because the order in which pieces are found is not under test. Duplicates stay:
  // GoodSave's board gives {4, 4, 11}.
  std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (Element* e : app.FindObjectsOfType<Element>()) kinds.push_back(e->elementIndex);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
  // A save of two stones and a house, as the backup the game took.
  static std::string GoodSave() {
    SaveGameData data;
    data.objects = {{4, {5.f, 0.5f, -7.f}, {1, 0, 0, 0}}, {4, {6.f, 0.5f, -7.f}, {1, 0, 0, 0}},
                    {11, {-5.f, 0.5f, 5.f}, {1, 0, 0, 0}}};
    return SaveGameDataToJson(data);
  }
  void StoreDamagedSave(bool withBackup) {
    // The first 40 characters of valid JSON end in the middle of the document, so the text is
    // present but does not parse. The backup below is written whole.
    PlayerPrefs::SetString(SaveManager::kSaveKey, GoodSave().substr(0, 40));
    if (withBackup) PlayerPrefs::SetString("SaveGameBackup1", GoodSave());
  }
  void EnterGameAskingForTheSave() {
    // The flag has to be set before the load, since it tells the starting game scene to read the
    // save instead of opening a new board.
    PlayerPrefs::SetInt("LoadGame", 1);
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step();
  }

  App app;
  TroubledStore* troubled = nullptr;
};

TEST_F(SaveNoticesTest, ADamagedSaveStopsTheGameAndGoingBackBringsTheBackupsBoard) {
  Install();
  StoreDamagedSave(true);
  EnterGameAskingForTheSave();
  ASSERT_TRUE(Shown("Damaged Save Panel"));
  EXPECT_TRUE(Shown("Damaged Save Text"));
  EXPECT_FALSE(Shown("Damaged Save No Backup Text"));
  EXPECT_EQ(app.Find("Damaged Save Title")->GetComponent<Text>()->text(), "存档已损坏");
  EXPECT_EQ(Time::timeScale, 0.f);
  // The board standing behind the notice. It is compared after the restore to show that the pieces
  // were really replaced and did not match by chance.
  const std::vector<int> fresh = Kinds();

  Click("Restore Last Good Save Button");
  EXPECT_FALSE(Shown("Damaged Save Panel"));
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(Kinds(), (std::vector<int>{4, 4, 11}));
  EXPECT_NE(Kinds(), fresh);
  // The restored board has to reach the store as well, so a few frames run before the saved text
  // is read back.
  Step(3);
  SaveGameParse stored = ParseSaveGameData(PlayerPrefs::GetString(SaveManager::kSaveKey));
  ASSERT_TRUE(stored.data) << "the backup's board is the stored save now";
  EXPECT_EQ(stored.data->objects.size(), 3u);
}

// The day clock stored beside the save is the player's too: going back keeps it, as a load would.
TEST_F(SaveNoticesTest, GoingBackKeepsTheStoredDayClock) {
  Install();
  StoreDamagedSave(true);
  // The clock is stored under its own key, apart from the board, so it can be sound while the save
  // beside it is damaged.
  RunningState running;
  running.hasClock = true;
  running.timeOfDay = 55.f;
  running.timeToEat = 10.f;
  PlayerPrefs::SetString(kRunningStateKey, RunningStateToJson(running));
  EnterGameAskingForTheSave();
  Click("Restore Last Good Save Button");
  LightManager* light = app.FindObjectOfType<LightManager>();
  ASSERT_NE(light, nullptr);
  // The clock runs on once the game resumes, hence the tolerance of half a unit instead of an
  // exact match.
  EXPECT_NEAR(light->timeOfDay, 55.f, 0.5f);
  EXPECT_NEAR(light->timeToEat, 10.f, 0.5f);
}

TEST_F(SaveNoticesTest, WithoutABackupOnlyStartingFreshIsOfferedAndTheDamagedCopyStays) {
  Install();
  StoreDamagedSave(false);
  // Kept before the scene starts, as the exact text that must first stay under the save key and
  // later turn up under the damaged one.
  const std::string damaged = PlayerPrefs::GetString(SaveManager::kSaveKey);
  EnterGameAskingForTheSave();
  ASSERT_TRUE(Shown("Damaged Save Panel"));
  EXPECT_FALSE(Shown("Restore Last Good Save Button"));
  EXPECT_TRUE(Shown("Damaged Save No Backup Text"));
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kSaveKey), damaged) << "nothing replaced it while the notice shows";

  Click("Start Fresh Button");
  Step(3);
  EXPECT_FALSE(Shown("Damaged Save Panel"));
  // The two keys part here: the save key now holds a board that parses, while the broken text has
  // moved to kDamagedSaveKey unchanged.
  EXPECT_TRUE(ParseSaveGameData(PlayerPrefs::GetString(SaveManager::kSaveKey)).data) << "the fresh board is saved";
  EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kDamagedSaveKey), damaged);
}

// One row of the table: what the store holds, and whether the menu should then show the restore
// button.
struct OfferCase {
  const char* name;
  bool damaged;
  bool backup;
  bool offered;
};

// Joins the fixture's helpers with a parameter, so every row runs as a test of its own with a new
// App and store.
class RestoreOfferTest : public SaveNoticesTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(RestoreOfferTest, TheMenuOffersThePreviousSaveOnlyWhenTheCurrentOneDoesNotRead) {
  const OfferCase& c = GetParam();
  Install();
  if (c.damaged) {
    StoreDamagedSave(c.backup);
  } else {
    PlayerPrefs::SetString(SaveManager::kSaveKey, GoodSave());
    if (c.backup) PlayerPrefs::SetString("SaveGameBackup1", GoodSave());
  }
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  EXPECT_EQ(Shown("Restore Save Button"), c.offered);
}

// The third row shows that a backup alone is not enough: while the current save reads, nothing is
// offered. The lambda makes the row's name part of the test's name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Saves, RestoreOfferTest,
                         ::testing::Values(OfferCase{"DamagedWithABackup", true, true, true},
                                           OfferCase{"DamagedAlone", true, false, false},
                                           OfferCase{"SoundWithABackup", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveNoticesTest, RestoringFromTheMenuLoadsThePreviousSave) {
  Install();
  StoreDamagedSave(true);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  Click("Restore Save Button");
  // Click has already run one frame; these two more let the game scene take the menu's place.
  Step(2);
  ASSERT_EQ(app.ActiveScene().name(), "CityBuilder");
  EXPECT_FALSE(Shown("Damaged Save Panel"));
  EXPECT_EQ(Kinds(), (std::vector<int>{4, 4, 11}));
  // Restoring from the menu also keeps the broken text under its own key instead of dropping it.
  EXPECT_TRUE(PlayerPrefs::HasKey(SaveManager::kDamagedSaveKey));
}

TEST_F(SaveNoticesTest, AStoreInTroubleIsToldOnceAcrossScenes) {
  Install();
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step(2);
  EXPECT_FALSE(Shown("Store Trouble Panel"));
  // Set while the menu is already running, so the trouble must be noticed during play and not just
  // at the start. It is never cleared, so the later checks prove that the panel stays away
  // although the trouble lasts.
  troubled->problem = "write failed: database is locked";
  Step();
  ASSERT_TRUE(Shown("Store Trouble Panel"));
  EXPECT_EQ(app.Find("Store Trouble Title")->GetComponent<Text>()->text(), "进度没有被保存");
  Click("Store Trouble OK Button");
  Step(5);
  EXPECT_FALSE(Shown("Store Trouble Panel"));
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step(5);
  EXPECT_FALSE(Shown("Store Trouble Panel")) << "once, not a flood";
}

// Uses the real OpenPreferenceStore with a path it cannot open as a store. Installing and loading
// the menu must still work, and one frame must be enough for the notice.
TEST_F(SaveNoticesTest, AStoreThatCannotBeOpenedIsToldAtTheFirstFrame) {
  test::ScratchDir dir;
  Install(OpenPreferenceStore(dir.Path()));  // a folder is no store
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step();
  EXPECT_TRUE(Shown("Store Trouble Panel"));
}

}  // namespace
}  // namespace cb

/*
 * Presses the main menu's buttons through MenuManager's methods and checks what they leave behind:
 * preferences, flushed values, sounds, publisher calls and the active scene. Preferences are put
 * in place first, then LoadMenu builds the menu scene and fills the fixture's pointers. A scene
 * change asked for by a button is checked after a further Step, so checks made before that Step
 * see the state from before the menu is left.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/menus/menu_manager.h"
#include "game/chronicle/run_seed.h"
#include "game/menus/menus_fixture.h"
#include "platform/core/log.h"
#include "platform/core/system_browser.h"

namespace cb::testing {
namespace {

// The scene builders assign these pointers each time they run: the menu's are null until LoadMenu,
// and the controls in game are null until the city scene is built. A second load points them at
// new objects, so don't keep copies across loads.
class MenuManagerTest : public MenusTest {
 protected:
  MenuManagerTest() {
    app.RegisterScene("Menu", [this](Scene& s) {
      GameObject* object = s.Create("Menu Manager");
      object->AddComponent<AudioSource>()->playOnAwake = false;
      menu = object->AddComponent<MenuManager>();
      menu->clickSound = Clip("click");
      menu->hoverSound = Clip("hover");
      loadButton = s.Create("Load Game Button");
      panel = s.Create("Settings Panel");
      menu->loadGameButton = loadButton;
      menu->settingsPanel = panel;
      confirmation = s.Create("New Game Confirmation");
      menu->newGameConfirmation = confirmation;
    });
    // The game scene holds just a settings panel, whose controls show what the stored settings
    // became after a new game.
    app.RegisterScene("CityBuilder", [this](Scene& s) { game = AddSettingsPanel(s, mixer); });
  }

  // The Step lets the components start, and the played list is cleared last so that click counts
  // begin at zero. ASSERT_TRUE ends only this helper: after a failed load the calling test still
  // runs on.
  void LoadMenu() {
    ASSERT_TRUE(app.LoadSceneNow("Menu"));
    Step();
    audio->played.clear();
  }
  std::string SceneName() { return app.ActiveScene().name(); }

  MenuManager* menu = nullptr;
  GameObject* loadButton = nullptr;
  GameObject* panel = nullptr;
  GameObject* confirmation = nullptr;
  SettingsControls game;
};

TEST_F(MenuManagerTest, LoadButtonShowsOnlyWithASaveAndThePanelStartsHidden) {
  // False must come first, because the save stored by the second pass stays in the store. Each
  // pass loads the menu again, so the button and panels checked are newly built.
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    if (saved) PlayerPrefs::SetString("SaveGameData", "{}");
    LoadMenu();
    EXPECT_EQ(loadButton->activeSelf(), saved);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(confirmation->activeSelf());
  }
}

TEST_F(MenuManagerTest, NewGameWipesTheStoreWritesAFreshRunAndFlushesBeforeLeaving) {
  for (const char* key : {"SaveGameData", "FinishedSaleTutorial", "DragTutorial"}) PlayerPrefs::SetInt(key, 1);
  // Replaces the integer the loop has just stored under this key, so the save is text as in a real
  // game.
  PlayerPrefs::SetString("SaveGameData", "{\"elements\":[]}");
  PlayerPrefs::SetInt("Coins", 9);
  PlayerPrefs::SetInt("Day", 6);
  PlayerPrefs::SetInt("LoadGame", 1);
  PlayerPrefs::SetInt("BlueprintNextIndex", 4);
  PlayerPrefs::SetInt("FinishedEatTutorial", 1);
  PlayerPrefs::SetFloat("MusicVolume", 0.25f);
  PlayerPrefs::SetInt("PanDirToggleValue", 1);
  int taskResets = 0, indexResets = 0;
  // Counts the call and reports success in one expression: the first call makes the count 1, and 1
  // > 0 is true.
  RunResetHooks::resetTasks = [&] { return ++taskResets > 0; };
  RunResetHooks::resetBlueprintIndex = [&] { ++indexResets; };
  LoadMenu();
  // Set after the menu has loaded, so the 0 and the 1 expected below come from the button calls
  // and not from the load.
  Human::count = 3;
  GameManager::day = 6;

  LogCapture log;
  menu->NewGame();
  ASSERT_TRUE(confirmation->activeSelf()) << "a saved game exists: the menu asks first";
  EXPECT_TRUE(store->flushed.empty());
  menu->ConfirmNewGame();
  EXPECT_FALSE(confirmation->activeSelf());
  // Eight integers are expected, and MusicVolume makes nine flushed entries. The exact size also
  // proves the wipe: a leftover SaveGameData, FinishedSaleTutorial or DragTutorial would make it
  // ten or more.
  const std::map<std::string, int> fresh = {{"BlueprintNextIndex", 0}, {"LoadGame", 0},
                                            {"Coins", 0},              {"Day", 1},
                                            {"FinishedEatTutorial", 0}, {"FinishedSpeedTutorial", 0},
                                            {"FinishedBlueprintTutorial", 0}, {"PanDirToggleValue", 1}};
  EXPECT_EQ(store->flushed.size(), fresh.size() + 1) << "the fresh run and the two kept settings";
  for (const auto& [key, value] : fresh) EXPECT_TRUE(store->FlushedInt(key, value)) << key;
  EXPECT_EQ(store->flushed.at("MusicVolume").floatValue, 0.25f);
  EXPECT_EQ(Human::count, 0);
  EXPECT_EQ(GameManager::day, 1);
  EXPECT_EQ(taskResets, 1);
  EXPECT_EQ(indexResets, 1);
  EXPECT_EQ(audio->CountPlayed("click"), 2) << "the new-game button and the confirmation";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading scene: CityBuilder"));
  // The list covers both presses, so the question itself showed no interstitial.
  EXPECT_EQ(publisher->Calls(), std::vector<std::string>{"ShowInterstitial"});

  Step();
  EXPECT_EQ(SceneName(), "CityBuilder");
}

// No resetTasks hook is set here, which brings the warning. There is no save either, so NewGame
// goes ahead without a confirmation.
TEST_F(MenuManagerTest, NewGameWithoutATaskManagerWarnsAndStillStarts) {
  LoadMenu();
  LogCapture log;
  menu->NewGame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskManager instance not found! Cannot reset tasks."));
  Step();
  EXPECT_EQ(SceneName(), "CityBuilder");
}

TEST_F(MenuManagerTest, NewGameKeepsThePlayersSettings) {
  PlayerPrefs::SetString("SaveGameData", "{}");
  PlayerPrefs::SetInt("PanDirToggleValue", 1);
  PlayerPrefs::SetFloat("PanSpeedSliderValue", 2.5f);
  PlayerPrefs::SetFloat("ZoomSliderValue", 0.5f);
  PlayerPrefs::SetFloat("MusicVolume", 0.1f);
  PlayerPrefs::SetFloat("SFXVolume", 0.f);
  PlayerPrefs::SetString("Language", "en");
  LoadMenu();
  menu->NewGame();
  menu->ConfirmNewGame();
  Step(2);  // the game scene loads, then its settings panel starts
  ASSERT_EQ(SceneName(), "CityBuilder");
  EXPECT_FALSE(PlayerPrefs::HasKey("SaveGameData"));
  EXPECT_TRUE(game.toggle->isOn());
  EXPECT_EQ(game.pan->value(), 2.5f);
  EXPECT_EQ(game.zoom->value(), 0.5f);
  // The default of -1 differs from both stored volumes, so a missing key can't pass, not even for
  // the SFX volume stored as 0.
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume", -1.f), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume", -1.f), 0.f);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "en");
  // Shows that the kept volume reached the mixer as well as the store. Db starts from 123, so a
  // parameter that was never read fails this bound.
  EXPECT_LT(Db("MusicVolume"), -10.f);
}

TEST_F(MenuManagerTest, CancellingTheNewGameKeepsTheSaveAndTheMenu) {
  PlayerPrefs::SetString("SaveGameData", "{\"objects\":[]}");
  PlayerPrefs::SetInt("Day", 8);
  PlayerPrefs::SetInt("LoadGame", 1);
  LoadMenu();
  menu->NewGame();
  ASSERT_TRUE(confirmation->activeSelf());
  menu->CancelNewGame();
  EXPECT_FALSE(confirmation->activeSelf());
  // Two frames, so that a scene change asked for by mistake would have happened by the next check.
  Step(2);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_EQ(PlayerPrefs::GetString("SaveGameData"), "{\"objects\":[]}");
  EXPECT_EQ(PlayerPrefs::GetInt("Day", 0), 8);
  EXPECT_EQ(PlayerPrefs::GetInt("LoadGame", 0), 1);
  EXPECT_TRUE(loadButton->activeSelf());
  EXPECT_TRUE(publisher->Calls().empty()) << "no interstitial for a question";
}

TEST_F(MenuManagerTest, ASeedTypedForADeclinedNewGameDoesNotSeedTheNextOne) {
  PlayerPrefs::SetString("SaveGameData", "{\"objects\":[]}");
  LoadMenu();
  RunSeed::pending = 4242u;  // what the seed pad leaves before it asks for a new game
  menu->NewGame();
  ASSERT_TRUE(confirmation->activeSelf());
  // The pending seed is static and outlives the question. Cancelling has to empty it, or 4242
  // would still be waiting when the next game starts.
  menu->CancelNewGame();
  EXPECT_FALSE(RunSeed::pending.Get().has_value());
}

TEST_F(MenuManagerTest, WithoutASavedGameNewGameStartsWithoutAsking) {
  LoadMenu();
  menu->NewGame();
  EXPECT_FALSE(confirmation->activeSelf());
  Step();
  EXPECT_EQ(SceneName(), "CityBuilder");
}

TEST_F(MenuManagerTest, LoadGameWithASaveSetsTheFlagFlushesAndLoads) {
  PlayerPrefs::SetString("SaveGameData", "{}");
  LoadMenu();
  Human::count = 2;
  LogCapture log;
  menu->LoadGame();
  // The flag has to be flushed, not merely set, by the time LoadGame returns; the scene changes
  // only in the Step below.
  EXPECT_TRUE(store->FlushedInt("LoadGame", 1));
  EXPECT_EQ(Human::count, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadGame flag set. Loading scene: CityBuilder"));
  EXPECT_EQ(publisher->Calls(), std::vector<std::string>{"ShowInterstitial"});
  Step();
  EXPECT_EQ(SceneName(), "CityBuilder");
}

TEST_F(MenuManagerTest, LoadGameWithoutASaveOnlyResetsTheCountAndAsksForAVideo) {
  LoadMenu();
  Human::count = 2;
  menu->LoadGame();
  // The flag, the flush and the scene change depend on a save; the click, the count reset and the
  // interstitial do not.
  EXPECT_FALSE(PlayerPrefs::HasKey("LoadGame"));
  EXPECT_TRUE(store->flushed.empty());
  EXPECT_EQ(Human::count, 0);
  EXPECT_EQ(audio->CountPlayed("click"), 1);
  EXPECT_EQ(publisher->Calls(), std::vector<std::string>{"ShowInterstitial"});
  Step();
  EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(MenuManagerTest, SettingsPanelOpensAndClosesWithAClickEach) {
  LoadMenu();
  menu->OpenSettingsPanel();
  EXPECT_TRUE(panel->activeSelf());
  menu->CloseSettingsPanel();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(audio->CountPlayed("click"), 2);
  menu->OnHover();
  EXPECT_EQ(audio->CountPlayed("hover"), 1);
}

TEST_F(MenuManagerTest, QuitAsksTheAppToEnd) {
  LoadMenu();
  LogCapture log;
  menu->QuitGame();
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Quitting game."));
  EXPECT_EQ(audio->CountPlayed("click"), 1);
}

TEST_F(MenuManagerTest, WishlistOpensTheStorePageSilently) {
  // The process id keeps test processes running at the same time from writing to one file.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("cb-menu-wishlist-" + std::to_string(::getpid()) + ".txt");
  // With sh -c, the first argument after the script becomes $0, here the output path, and the
  // address added by the launch becomes $1. printf '%s' adds no newline, so the file can be
  // compared exactly.
  SetBrowserCommandForTesting({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", out.string()});
  LoadMenu();
  menu->storePageUrl = "https://example.com/store?id=7";
  menu->Wishlist();
  // The command runs in a process of its own, so the file may be unfinished until this returns.
  WaitForBrowserLaunchesForTesting();
  // Cleared before the checks, so the override doesn't carry over into later tests of this
  // process.
  SetBrowserCommandForTesting({});
  std::ifstream in(out);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  EXPECT_EQ(opened, "https://example.com/store?id=7");
  EXPECT_TRUE(audio->played.empty());
}

// A lost game can return here through the plain menu button with time still stopped.
TEST_F(MenuManagerTest, AMenuReachedWithTimeStoppedStartsTheNextGameRunning) {
  // Stopped before the load, because the menu itself must set time running again, before any
  // button is pressed.
  Time::timeScale = 0.f;
  LoadMenu();
  EXPECT_EQ(Time::timeScale, 1.f);
  menu->NewGame();
  Step();
  EXPECT_EQ(SceneName(), "CityBuilder");
  EXPECT_EQ(Time::timeScale, 1.f);
}

}  // namespace
}  // namespace cb::testing

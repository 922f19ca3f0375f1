/*
 * Runs two separate pause screens inside a loaded settlement: PauseMenu, driven by Escape and by
 * its buttons, and the plainer G_Pause. The tests follow the static time scale, the panels, the
 * clicks and the interstitials through pausing, resuming and leaving. SetUp loads the settlement,
 * adds both screens, runs one frame so they start, and then clears the recorded calls and sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/g_pause.h"
#include "game/menus/pause_menu.h"
#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

class PauseMenuTest : public SettlementTest {
 protected:
  void SetUp() override {
    Load();
    menuPanel = app.CreateObject("Pause Menu");
    settingsPanel = app.CreateObject("Pause Settings Panel");
    GameObject* object = app.CreateObject("Pause Menu Manager");
    pause = object->AddComponent<PauseMenu>();
    // Borrows the settlement's own audio source, so the menu's clicks land in the same played
    // list.
    pause->audioSource = app.Find("Managers")->GetComponent<AudioSource>();
    pause->clickSound = Clip("click");
    pause->pauseMenuUI = menuPanel;
    pause->settingsPanel = settingsPanel;
    panel = app.CreateObject("Pause Panel");
    simple = app.CreateObject("Pause Panel Manager")->AddComponent<G_Pause>();
    simple->pausePanel = panel;
    Step();
    // Anything recorded while the settlement loaded is dropped, so the counts in the tests start
    // at zero.
    publisher->ClearCalls();
    audio->played.clear();
  }

  GameObject* menuPanel = nullptr;
  GameObject* settingsPanel = nullptr;
  GameObject* panel = nullptr;
  PauseMenu* pause = nullptr;
  G_Pause* simple = nullptr;
};

TEST_F(PauseMenuTest, FindsTheSettlementAndStartsWithItsPanelsHidden) {
  // SetUp never assigns gameManager, so the menu must have found it by itself.
  EXPECT_EQ(pause->gameManager.Get(), p.gm);
  EXPECT_FALSE(menuPanel->activeSelf());
  EXPECT_FALSE(settingsPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(PauseMenuTest, EscapePausesAndEscapeAgainResumesEvenWithTimeStopped) {
  Press(Key::Escape);
  Step();
  EXPECT_TRUE(pause->isPaused);
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_TRUE(menuPanel->activeSelf());
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);

  pause->OpenSettings();
  EXPECT_TRUE(settingsPanel->activeSelf());
  Press(Key::Escape);
  Step();
  EXPECT_FALSE(pause->isPaused);
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(menuPanel->activeSelf());
  EXPECT_FALSE(settingsPanel->activeSelf());
  // One interstitial for pausing and one for resuming; opening the settings adds none. The three
  // clicks are the pause, the settings and the resume.
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 2);
  EXPECT_EQ(audio->CountPlayed("click"), 3);
}

TEST_F(PauseMenuTest, TheButtonsPauseResumeAndOpenTheSettings) {
  pause->PauseGame();
  EXPECT_EQ(Time::timeScale, 0.f);
  pause->OpenSettings();
  EXPECT_TRUE(settingsPanel->activeSelf());
  pause->CloseSettings();
  EXPECT_FALSE(settingsPanel->activeSelf());
  EXPECT_TRUE(menuPanel->activeSelf());
  pause->ResumeGame();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(menuPanel->activeSelf());
  EXPECT_EQ(audio->CountPlayed("click"), 4);
}

// The settings panel opens over the menu: the menu's card is away while they are open and back when
// they close, and a pause after leaving with the settings open shows it again.
TEST_F(PauseMenuTest, TheMenuCardMakesWayForTheSettings) {
  // The card is a child of the menu panel, so ActiveInHierarchy is true only while both are on.
  // That tells a hidden card from a hidden menu.
  GameObject* card = app.CreateObject("Pause Menu Card", menuPanel);
  pause->menuCard = card;
  pause->PauseGame();
  EXPECT_TRUE(card->ActiveInHierarchy());
  pause->OpenSettings();
  EXPECT_TRUE(settingsPanel->activeSelf());
  EXPECT_TRUE(menuPanel->activeSelf()) << "the dimmed board stays behind the settings";
  EXPECT_FALSE(card->ActiveInHierarchy());
  pause->CloseSettings();
  EXPECT_TRUE(card->ActiveInHierarchy());

  // Escape resumes while the card is still switched off for the settings. The next pause has to
  // switch it on again, or the menu would open empty.
  pause->OpenSettings();
  Press(Key::Escape);
  Step();
  ASSERT_FALSE(pause->isPaused);
  pause->PauseGame();
  EXPECT_FALSE(settingsPanel->activeSelf());
  EXPECT_TRUE(card->ActiveInHierarchy());
}

// Another part's stop is not the menu's own: two presses leave the game running.
TEST_F(PauseMenuTest, TwoEscapesWhileTheHungerScreenHoldsTimeLeaveItRunning) {
  // A toggle that went by the time scale would resume on the first press and pause on the second,
  // ending at 0. Going by isPaused ends at 1.
  Time::timeScale = 0.f;
  Press(Key::Escape);
  Step();
  Press(Key::Escape);
  Step();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(pause->isPaused);
}

TEST_F(PauseMenuTest, MainMenuLeavesWithTimeRunningAndSavesNothing) {
  pause->PauseGame();
  // Drops the interstitial shown for pausing, so the one expected below belongs to leaving.
  publisher->ClearCalls();
  pause->LoadMainMenu();
  EXPECT_EQ(publisher->Calls(), std::vector<std::string>{"ShowInterstitial"});
  EXPECT_TRUE(store->flushed.empty());
  Step();
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(PauseMenuTest, PausePanelStopsTimeAfterAVideoAndContinueRestartsIt) {
  simple->Pause();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(publisher->Calls(), std::vector<std::string>{"ShowInterstitial"});
  // Despite its name, ExitGame closes the panel and restarts time; it doesn't ask the app to quit.
  simple->ExitGame();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_FALSE(app.QuitRequested());
}

TEST_F(PauseMenuTest, PausePanelJumpsToTheSecondSceneOfTheBuildLeavingTimeAlone) {
  // The Ref turns false once its object is destroyed, while the raw panel pointer would dangle.
  // The scene's name alone would not prove a rebuild.
  Ref<GameObject> before = panel;
  simple->Pause();
  simple->Menu();
  Step();
  EXPECT_FALSE(before);  // the scene was built anew
  EXPECT_EQ(app.ActiveScene().name(), "CityBuilder");
  // Scene indices count from zero, so 1 is the second scene.
  EXPECT_EQ(app.SceneIndex("CityBuilder"), 1);
  EXPECT_EQ(Time::timeScale, 0.f);
}

}  // namespace
}  // namespace cb::testing

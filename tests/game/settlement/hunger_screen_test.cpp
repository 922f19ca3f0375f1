/*
 * Ends days in the settlement scene and checks what the player is told when villagers eat, go
 * hungry or starve. The outcome table tests the sentence alone. The hunger tests move the meal
 * behind the clock, step a frame and read panel, sound, ads and time scale, after which ResumeGame
 * closes the panel and may go on to game over. The last fixture starts from a stored run with time
 * stopped and checks which stored keys survive each way back to the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/settlement_scene.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

struct OutcomeCase {
  int hungry, dead;
  std::string text;
  Language language = Language::Chinese;
};

class OutcomeTable : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTable, TellsHungerAndStarvation) {
  App app;
  SetCurrentLanguage(GetParam().language);
  EXPECT_EQ(HungerOutcomeText(GetParam().hungry, GetParam().dead), GetParam().text);
}

// The first line speaks of hunger and turns into the everyone-has-eaten line at 0; the death line
// is added below it only when somebody died, so 0 hungry with 1 dead still gives two lines.
// English needs a singular for 1 in both lines, while the Chinese wording is the same for 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTable,
    ::testing::Values(OutcomeCase{3, 0, "3 村民饿了."}, OutcomeCase{2, 1, "2 村民饿了.\n1 村民因饥饿而死..."},
                      OutcomeCase{0, 0, "每个人都吃饱了."}, OutcomeCase{0, 1, "每个人都吃饱了.\n1 村民因饥饿而死..."},
                      OutcomeCase{3, 0, "3 villagers went hungry.", Language::English},
                      OutcomeCase{1, 1, "1 villager went hungry.\n1 villager starved to death...", Language::English},
                      OutcomeCase{0, 2, "Everyone has eaten.\n2 villagers starved to death...", Language::English}));

class HungerScreenTest : public SettlementTest {
 protected:
  // The clock starts near 50, so a meal time of 49.99 is already behind it and the next frame
  // serves the meal.
  void EndTheDay() {
    p.light->timeToEat = 49.99f;
    Step();
  }
};

TEST_F(HungerScreenTest, AFeedingShowsThePanelAndStopsTime) {
  Load();
  AddVillager();
  Step();
  // Cleared after the first frame, so that the single interstitial counted below belongs to the
  // meal.
  publisher->ClearCalls();
  EndTheDay();
  EXPECT_TRUE(p.hungerPanel->activeSelf());
  EXPECT_EQ(p.titleText->text(), "到时间吃饭了!");
  EXPECT_EQ(p.outcomeText->text(), "1 村民饿了.");
  EXPECT_EQ(audio->CountPlayed("hunger"), 1);
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(HungerScreenTest, OnlyTheFirstMealExplainsTheRule) {
  Load();
  GameObject* rule = app.CreateObject("First Meal Text", p.hungerPanel);
  rule->SetActive(false);
  p.hunger->firstMealExplanation = rule;
  AddVillager();
  // A meal takes 2 units per villager, so 6 units feed this one at both meals and hunger never
  // changes the text.
  AddFood(6);
  Step();
  ASSERT_EQ(GameManager::day.Get(), 1);
  EndTheDay();
  EXPECT_TRUE(rule->activeSelf()) << "the end of day 1";
  EXPECT_EQ(p.titleText->text(), "到时间吃饭了!");
  EXPECT_EQ(p.outcomeText->text(), "每个人都吃饱了.");  // the outcome itself is unchanged
  // The meal left the time scale at 0, so play resumes before the second day is ended. Two meals
  // take the day from 1 to 3.
  p.hunger->ResumeGame();
  Step();
  EndTheDay();
  EXPECT_EQ(GameManager::day.Get(), 3);
  EXPECT_FALSE(rule->activeSelf()) << "told once";
}

TEST_F(HungerScreenTest, ASwitchOfTheLanguageRewritesThePanelItShowed) {
  Load();
  AddVillager();
  Step();
  EndTheDay();
  // No frame runs between the switch and the checks: the panel has to rewrite itself at once, from
  // the counts of the meal it showed.
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(p.titleText->text(), "Time to eat!");
  EXPECT_EQ(p.outcomeText->text(), "1 villager went hungry.");
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(p.outcomeText->text(), "1 村民饿了.");
}

TEST_F(HungerScreenTest, TheLastVillagersStarvingShowThePanelThenGameOverOnResume) {
  Load();
  AddVillager(2);
  AddVillager(3);
  Step();
  EndTheDay();
  EXPECT_EQ(Human::count.Get(), 0);  // gone at the end of the feeding frame
  EXPECT_TRUE(p.hungerPanel->activeSelf());
  // Whoever starves counts in both lines, so 2 hungry and 2 dead are the same two villagers.
  EXPECT_EQ(p.outcomeText->text(), "2 村民饿了.\n2 村民因饥饿而死...");
  // The resume tells the news, not the deaths behind the hunger panel.
  EXPECT_FALSE(p.gameOverPanel->activeSelf());
  EXPECT_FALSE(p.hungerGameOverPanel->activeSelf());

  publisher->ClearCalls();
  // With no villager left the resume swaps one panel for the other, shows an interstitial of its
  // own and leaves time stopped.
  p.hunger->ResumeGame();
  EXPECT_FALSE(p.hungerPanel->activeSelf());
  EXPECT_TRUE(p.hungerGameOverPanel->activeSelf());
  EXPECT_EQ(audio->CountPlayed("game over"), 1);
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(HungerScreenTest, AFeedingWithNobodyLeftShowsGameOverInsteadOfAFrozenBoard) {
  Load();
  Step();
  publisher->ClearCalls();
  EndTheDay();
  EXPECT_FALSE(p.hungerPanel->activeSelf());
  EXPECT_TRUE(p.hungerGameOverPanel->activeSelf());
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 1);
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(HungerScreenTest, OnlyOneManagerLives) {
  Load();
  app.CreateObject("Second")->AddComponent<HungerScreenManager>();
  EXPECT_TRUE(HungerScreenManager::Instance == p.hunger);
  // Removal takes effect at the end of a frame, so the lookup by name has to wait for a step.
  Step();
  EXPECT_EQ(app.Find("Second"), nullptr);
}

TEST_F(HungerScreenTest, FallsBackToTheSharedAudioSource) {
  Load();
  Step();
  EXPECT_FALSE(p.hunger->audioSource);
  // The source is still empty after the first frame; showing the screen fills it from the Managers
  // object in time for the sound.
  p.hunger->ShowHungerScreen(0, 0);
  EXPECT_TRUE(p.hunger->audioSource == app.Find("Managers")->GetComponent<AudioSource>());
  EXPECT_EQ(audio->CountPlayed("hunger"), 1);
}

class GameOverReturnTest : public SettlementTest {
 protected:
  // The store is filled before Load because the scene takes coins and day from it at the start.
  // Time is stopped last, as it is behind a game over panel.
  void SetUp() override {
    store->SetFloat("MusicVolume", -10.f);
    store->SetInt("FinishedEatTutorial", 1);
    store->SetInt("Coins", 9);
    store->SetInt("Day", 6);
    store->SetInt("LoadGame", 1);
    Load();
    AddVillager();
    Step();
    Time::timeScale = 0.f;
  }
  LogCapture log;
};

TEST_F(GameOverReturnTest, WithoutASaveKeepsSettingsAndResetsTheRun) {
  p.gameOver->OnReturnToMenuButton();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No save file found to delete. Continuing anyway."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskManager instance not found! Cannot reset tasks."));
  EXPECT_EQ(store->GetFloat("MusicVolume", 0.f), -10.f);
  EXPECT_EQ(store->GetInt("FinishedEatTutorial", 0), 1);
  // Only the first entry names its type, and the braces after it convert to the same pair. The
  // values must be flushed, not merely set.
  for (auto [key, value] : {std::pair{"Day", 1}, {"Coins", 0}, {"LoadGame", 0}, {"BlueprintNextIndex", 0}})
    EXPECT_TRUE(store->FlushedInt(key, value)) << key;
  EXPECT_EQ(Human::count.Get(), 0);
  EXPECT_EQ(GameManager::day.Get(), 1);
  EXPECT_EQ(Time::timeScale, 1.f);
  Step();
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  // The count was already 0 before the scene changed; a villager that lowered it again while being
  // destroyed would leave -1.
  EXPECT_EQ(Human::count.Get(), 0);
}

TEST_F(GameOverReturnTest, WithASaveErasesTheRunButKeepsTheSettings) {
  store->SetString("SaveGameData", "{}");
  store->SetString("SaveGameRunning", "{}");
  p.gameOver->OnReturnToMenuButton();
  EXPECT_FALSE(log.ContainsText("No save file found"));
  EXPECT_FALSE(store->HasKey("SaveGameData"));
  EXPECT_FALSE(store->HasKey("SaveGameRunning"));
  // With a save present the tutorial flag goes too, whereas without one it stays at 1. Day and
  // Coins are there again afterwards with their starting values.
  EXPECT_FALSE(store->HasKey("FinishedEatTutorial"));
  EXPECT_EQ(store->GetFloat("MusicVolume", 0.f), -10.f) << "the player's settings survive a lost game";
  EXPECT_TRUE(store->FlushedInt("Day", 1));
  EXPECT_TRUE(store->FlushedInt("Coins", 0));
}

TEST_F(GameOverReturnTest, ResetsTasksAndBlueprintsThroughTheirHooks) {
  int taskResets = 0, indexResets = 0;
  // The result says whether the tasks were reset; true keeps away the warning that the test
  // without hooks expects.
  RunResetHooks::resetTasks = [&] { return ++taskResets > 0; };
  RunResetHooks::resetBlueprintIndex = [&] { ++indexResets; };
  p.gameOver->OnReturnToMenuButton();
  EXPECT_EQ(taskResets, 1);
  EXPECT_EQ(indexResets, 1);
  EXPECT_FALSE(log.ContainsText("TaskManager instance not found"));
}

// This way out only changes the scene: day 6 and 9 coins stay stored, and the time scale stays at
// 0.
TEST_F(GameOverReturnTest, TheMenuButtonLeavesTheStoreAlone) {
  p.gm->GameOverMM();
  EXPECT_EQ(audio->CountPlayed("click"), 1);
  Step();
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
  EXPECT_EQ(store->GetInt("Day", 0), 6);
  EXPECT_EQ(store->GetInt("Coins", 0), 9);
  EXPECT_EQ(Time::timeScale, 0.f);
}

}  // namespace
}  // namespace cb::testing

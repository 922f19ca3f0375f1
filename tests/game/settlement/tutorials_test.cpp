#include <gtest/gtest.h>

#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

TEST_F(SettlementTest, DragTutorialStaysUntilAVillagerIsPutToWorkOnTheFirstRunOnly) {
  Load();
  Human* villager = AddVillager();
  Step();
  EXPECT_TRUE(p.dragTutorial->activeSelf());
  EXPECT_EQ(store->GetInt("DragTutorial", 0), 1);
  EXPECT_FALSE(store->flushed.count("DragTutorial"));  // stored without a flush
  Step(600);  // no timer: it waits for the player
  EXPECT_TRUE(p.dragTutorial->activeSelf());
  EXPECT_FALSE(p.gm->finishedDragTutorial);
  villager->SetInCombination(true);  // what a drop onto a tree does
  Step();
  EXPECT_FALSE(p.dragTutorial->activeSelf());
  EXPECT_TRUE(p.gm->finishedDragTutorial);

  Load();
  p.dragTutorial->SetActive(true);
  Step();
  EXPECT_FALSE(p.dragTutorial->activeSelf());
  EXPECT_TRUE(p.gm->finishedDragTutorial);
}

TEST_F(SettlementTest, EatTutorialGoesAtTheFirstFoodAndIsFlushed) {
  Load();
  Step();
  EXPECT_TRUE(p.eatTutorial->activeSelf());
  AddFood(1);
  Step();
  EXPECT_FALSE(p.eatTutorial->activeSelf());
  EXPECT_TRUE(store->FlushedInt("FinishedEatTutorial", 1));
}

TEST_F(SettlementTest, StoredTutorialsStayHidden) {
  store->SetInt("FinishedEatTutorial", 1);
  store->SetInt("FinishedSpeedTutorial", 1);
  store->SetInt("FinishedSaleTutorial", 1);
  Load();
  Step();
  EXPECT_FALSE(p.eatTutorial->activeSelf());
  EXPECT_FALSE(p.speedTutorial->activeSelf());
  EXPECT_FALSE(p.saleTutorial->activeSelf());
  EXPECT_TRUE(p.gm->finishedEatTutorial);
  EXPECT_TRUE(p.gm->finishedSpeedTutorial);
}

TEST_F(SettlementTest, SpeedTutorialIsDismissedOnlyByTheButtonGoingFast) {
  Load();
  Step();
  for (Key k : {Key::Space, Key::Tab, Key::Space}) {
    Press(k);
    Step();
  }
  ASSERT_EQ(GameManager::gameSpeed.Get(), 5.f);
  EXPECT_TRUE(p.speedTutorial->activeSelf());

  p.gm->ChangeSpeedButton();  // 5 -> 1
  p.gm->ChangeSpeedButton();  // 1 -> 0
  EXPECT_TRUE(p.speedTutorial->activeSelf());
  p.gm->ChangeSpeedButton();  // 0 -> 5
  EXPECT_FALSE(p.speedTutorial->activeSelf());
  EXPECT_TRUE(store->FlushedInt("FinishedSpeedTutorial", 1));
}

// The tutorials show one at a time: the speed tutorial may wait hidden behind an earlier one, or
// have been set aside for the run, while the player already uses the button.
TEST_F(SettlementTest, SpeedTutorialWaitingItsTurnIsDoneByTheButtonGoingFastToo) {
  Load();
  Step();
  p.speedTutorial->SetActive(false);  // what the one-at-a-time sequence does while another shows
  p.gm->ChangeSpeedButton();          // 1 -> 0
  EXPECT_FALSE(p.gm->finishedSpeedTutorial);
  p.gm->ChangeSpeedButton();  // 0 -> 5
  EXPECT_TRUE(p.gm->finishedSpeedTutorial);
  EXPECT_FALSE(p.speedTutorial->activeSelf());
  EXPECT_TRUE(store->FlushedInt("FinishedSpeedTutorial", 1));

  Load();  // the next run
  Step();
  EXPECT_TRUE(p.gm->finishedSpeedTutorial);
  EXPECT_FALSE(p.speedTutorial->activeSelf());
}

// The mute ends at the stored volume, not at whatever the mixer held before the scene.
TEST_F(SettlementTest, SoundEffectsAreMutedForTheFirstMomentThenPlayAtTheStoredVolume) {
  mixer->SetFloat("SFXVolume", -5.f);
  store->SetFloat("SFXVolume", 0.5f);
  Load();
  Step();
  float db = 0.f;
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
  EXPECT_EQ(db, -80.f);
  mixer->SetFloat("SFXVolume", -3.f);  // a settings panel starting in the same frame
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
  EXPECT_EQ(db, -80.f) << "the mute holds";
  Step(20);
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
  EXPECT_EQ(db, -3.f) << "what was set during the mute";
}

TEST_F(SettlementTest, WithoutAStoredVolumeTheMuteEndsAtFullVolume) {
  mixer->SetFloat("SFXVolume", -5.f);
  Load();
  Step(21);
  float db = 1.f;
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
  EXPECT_EQ(db, 0.f);
}

}  // namespace
}  // namespace cb::testing

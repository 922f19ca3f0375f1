/*
 * Checks the settings panel both ways: stored values are restored to the controls when the panel
 * starts, and moving a control stores its value and passes it on to the mixer or the camera
 * multipliers. The volumes go through a decibel conversion, which has its own table. Preferences
 * must be written before Start, since the panel reads them as it starts, and controls can be moved
 * only after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menus/menus_fixture.h"
#include "game/presentation/camera_multipliers.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

struct DecibelCase {
  float linear;
  float dB;
};

class DecibelTable : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(DecibelTable, LinearSliderValuesBecomeMixerDecibels) {
  EXPECT_NEAR(LinearToDecibels(GetParam().linear), GetParam().dB, 0.01f);
}

// The curve is 20 times the base-ten logarithm: 0.5 gives -6.02 and 0.1 gives -20. At 0.001 it
// would give -60, but from there down the result is the floor of -80, which also keeps zero away
// from the logarithm. The 0.0011 row sits just above that step.
INSTANTIATE_TEST_SUITE_P(Volumes, DecibelTable,
                         ::testing::Values(DecibelCase{1.f, 0.f}, DecibelCase{0.5f, -6.02f}, DecibelCase{0.1f, -20.f},
                                           DecibelCase{0.0011f, -59.17f}, DecibelCase{0.001f, -80.f},
                                           DecibelCase{0.f, -80.f}));

class SettingsManagerTest : public MenusTest {
 protected:
  SettingsManagerTest() {
    // The controls are filled in while the scene loads, so c holds nothing usable before that.
    app.RegisterScene("Menu", [this](Scene& s) { c = AddSettingsPanel(s, mixer); });
  }
  void Start() {
    ASSERT_TRUE(app.LoadSceneNow("Menu"));
    Step();
  }
  SettingsControls c;
};

TEST_F(SettingsManagerTest, AnEmptyStoreStartsAtTheDefaultsAndStoresBothVolumes) {
  Start();
  EXPECT_FALSE(c.toggle->isOn());
  EXPECT_EQ(c.pan->value(), 1.f);
  EXPECT_EQ(c.zoom->value(), 1.f);
  EXPECT_EQ(c.music->value(), 1.f);
  EXPECT_EQ(c.sfx->value(), 1.f);
  // Starting writes both volumes even when nothing was stored, but leaves the toggle's key absent.
  EXPECT_TRUE(PlayerPrefs::HasKey("MusicVolume"));
  EXPECT_TRUE(PlayerPrefs::HasKey("SFXVolume"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PanDirToggleValue"));
  EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f);
  EXPECT_FLOAT_EQ(Db("SFXVolume"), 0.f);
}

TEST_F(SettingsManagerTest, StoredSettingsAreRestoredWithoutCallingTheHandlers) {
  PlayerPrefs::SetInt("PanDirToggleValue", 1);
  PlayerPrefs::SetFloat("PanSpeedSliderValue", 2.5f);
  PlayerPrefs::SetFloat("ZoomSliderValue", 0.5f);
  PlayerPrefs::SetFloat("MusicVolume", 0.1f);
  PlayerPrefs::SetFloat("SFXVolume", 0.f);
  LogCapture log;
  Start();
  EXPECT_TRUE(c.toggle->isOn());
  EXPECT_EQ(c.pan->value(), 2.5f);
  EXPECT_EQ(c.zoom->value(), 0.5f);
  EXPECT_FLOAT_EQ(c.music->value(), 0.1f);
  EXPECT_EQ(c.sfx->value(), 0.f);
  // The mixer is set during the restore, unlike the camera multipliers: 0.1 becomes -20 dB, and a
  // stored zero lands on the -80 floor.
  EXPECT_NEAR(Db("MusicVolume"), -20.f, 1e-4f);
  EXPECT_FLOAT_EQ(Db("SFXVolume"), -80.f);
  // The camera reads its own keys at its start; the panel's restore leaves the multipliers alone.
  EXPECT_EQ(CameraMultipliers::panDirMultiplier, 1.f);
  EXPECT_EQ(CameraMultipliers::panSpeedMultiplier, 1.f);
  EXPECT_EQ(CameraMultipliers::zoomMultiplier, 1.f);
  // The slider handlers log each change, so a silent log shows that the values were put in without
  // notifying them.
  EXPECT_FALSE(log.ContainsText("slider value changed"));
}

// The key names both the stored preference and the mixer parameter, so one string serves for both
// lookups.
struct VolumeCase {
  const char* key;
  float value;
  float dB;
};

class VolumeSliders : public SettingsManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeSliders, MovingASliderStoresItsKeyAndSetsTheMixer) {
  Start();
  Slider* slider = std::string(GetParam().key) == "MusicVolume" ? c.music : c.sfx;
  slider->SetValue(GetParam().value);
  // The fallback of -1 lies outside the values used here, so a key that was never stored cannot
  // pass as a match.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(GetParam().key, -1.f), GetParam().value);
  EXPECT_NEAR(Db(GetParam().key), GetParam().dB, 0.01f);
  EXPECT_TRUE(store->flushed.empty());  // settings wait for someone else's flush
}

INSTANTIATE_TEST_SUITE_P(Keys, VolumeSliders,
                         ::testing::Values(VolumeCase{"MusicVolume", 0.5f, -6.02f}, VolumeCase{"MusicVolume", 0.f, -80.f},
                                           VolumeCase{"SFXVolume", 0.1f, -20.f},
                                           VolumeCase{"SFXVolume", 0.0011f, -59.17f}));

TEST_F(SettingsManagerTest, TheToggleInvertsThePanAndStoresItsState) {
  Start();
  c.toggle->SetIsOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("PanDirToggleValue", -1), 1);
  EXPECT_EQ(CameraMultipliers::panDirMultiplier, -1.f);
  // Switching back must store 0 rather than leave the 1, and must bring the multiplier back to 1
  // instead of negating it by chance.
  c.toggle->SetIsOn(false);
  EXPECT_EQ(PlayerPrefs::GetInt("PanDirToggleValue", -1), 0);
  EXPECT_EQ(CameraMultipliers::panDirMultiplier, 1.f);
}

TEST_F(SettingsManagerTest, SpeedSlidersLogStoreAndSetTheCameraMultipliers) {
  Start();
  LogCapture log;
  c.pan->SetValue(1.5f);
  c.zoom->SetValue(2.f);
  // The logged number has no trailing zeros: 1.5 stays as it is and 2.0 is written as 2.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Pan speed slider value changed: 1.5"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Zoom slider value changed: 2"));
  EXPECT_EQ(PlayerPrefs::GetFloat("PanSpeedSliderValue", -1.f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("ZoomSliderValue", -1.f), 2.f);
  EXPECT_EQ(CameraMultipliers::panSpeedMultiplier, 1.5f);
  EXPECT_EQ(CameraMultipliers::zoomMultiplier, 2.f);
}

// A panel hidden before its start restores nothing until it is first shown, which is why the scenes
// build it before the menu that hides it.
TEST_F(SettingsManagerTest, AHiddenPanelStartsOnlyWhenFirstShown) {
  PlayerPrefs::SetFloat("MusicVolume", 0.1f);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  // Hidden before the first Step, so the panel's start has not run yet.
  c.panel->SetActive(false);
  Step();
  // The stored 0.1 would be -20 dB; 0 dB shows that nothing has been restored yet.
  EXPECT_FLOAT_EQ(Db("MusicVolume"), 0.f);
  c.panel->SetActive(true);
  Step();
  EXPECT_NEAR(Db("MusicVolume"), -20.f, 1e-4f);
}

}  // namespace
}  // namespace cb::testing

// The sound effects are silent for the first 0.3 s of the game scene and come back at the volume
// the player stored, in the real scene with its settings panels, whichever scene came first.
#include <gtest/gtest.h>

#include <cmath>

#include "installed_game_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/core/app.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

class SceneStartMuteTest : public InstalledGameFixture {
 protected:
  static float SfxDb() {
    float dB = 123.f;
    AudioSystem::Current()->mixer()->GetFloat(AudioMixer::kSfxVolume, dB);
    return dB;
  }
};

TEST_F(SceneStartMuteTest, TheGameSceneAsTheFirstSceneMutesThenRestoresTheStoredVolume) {
  PlayerPrefs::SetFloat("SFXVolume", 0.5f);
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step();
  EXPECT_EQ(SfxDb(), AudioMixer::kSilenceDb) << "the settings panel's start must not lift the mute";
  EXPECT_EQ(audio->GroupGain("SFX"), 0.f);
  Step(12);
  EXPECT_EQ(SfxDb(), AudioMixer::kSilenceDb) << "0.2 s in";
  Step(10);
  EXPECT_NEAR(SfxDb(), 20.f * std::log10(0.5f), 1e-3f) << "back at the stored volume, not at 0 dB";
  EXPECT_NEAR(audio->GroupGain("SFX"), 0.5f, 1e-4f);
}

TEST_F(SceneStartMuteTest, ComingFromTheMenuMutesThenRestoresTheStoredVolume) {
  PlayerPrefs::SetFloat("SFXVolume", 0.25f);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step(3);
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step();
  EXPECT_EQ(SfxDb(), AudioMixer::kSilenceDb);
  Step(21);
  EXPECT_NEAR(SfxDb(), 20.f * std::log10(0.25f), 1e-3f);
}

// A scene left before the mute ends does not take the silence with it.
TEST_F(SceneStartMuteTest, LeavingTheGameSceneAtOnceLeavesTheEffectsAudible) {
  PlayerPrefs::SetFloat("SFXVolume", 0.5f);
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step(2);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step(40);
  EXPECT_NEAR(SfxDb(), 20.f * std::log10(0.5f), 1e-3f);
}

}  // namespace
}  // namespace cb

/*
 * Checks how decibel settings become the linear gains of mixer groups. Parameter names such as
 * "SFXVolume" are written and read in decibels, and the effect is read back through the gain of
 * the matching group. A hold sits on top of that path: it overrides the level while later writes
 * are remembered for the release.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace cb {

// Gain follows 10^(dB/20), so -20 dB gives 0.1. From -80 dB down the result is 0, from 20 dB up it
// stays at 10, and NaN gives 0. The -59.17 row yields 0.0011, which the 1e-4 tolerance still tells
// apart from silence.
TEST(AudioMixer, DecibelsToLinearGain) {
  struct Case {
    float dB;
    float gain;
  };
  const Case cases[] = {{0.f, 1.f},      {-6.0206f, 0.5f}, {-20.f, 0.1f},  {-59.17f, 0.0011f},
                        {-80.f, 0.f},    {-120.f, 0.f},    {20.f, 10.f},   {60.f, 10.f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.f}};
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.dB), c.gain, 1e-4f) << c.dB << " dB";
}

TEST(AudioMixer, ExposedParametersDriveGroups) {
  auto mixer = AudioMixer::CreateDefault();
  // Starts at a value other than the expected 0, so the check proves that GetFloat wrote to it.
  float dB = 1.f;
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", dB));
  EXPECT_EQ(dB, 0.f);

  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -20.f));
  EXPECT_NEAR(mixer->FindGroup("Music")->Gain(), 0.1f, 1e-6f);
  EXPECT_EQ(mixer->FindGroup("SFX")->Gain(), 1.f);
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", dB));
  EXPECT_EQ(dB, -20.f);

  EXPECT_FALSE(mixer->SetFloat("MasterVolume", -10.f));
  EXPECT_FALSE(mixer->GetFloat("MasterVolume", dB));
  EXPECT_EQ(dB, -20.f);  // untouched on failure
}

// A hold keeps the level against later writers and ends at the last value written during it.
TEST(AudioMixer, AHeldParameterKeepsItsLevelUntilReleased) {
  auto mixer = AudioMixer::CreateDefault();
  mixer->SetFloat("SFXVolume", -6.f);
  ASSERT_TRUE(mixer->Hold("SFXVolume", -80.f));
  float dB = 0.f;
  mixer->GetFloat("SFXVolume", dB);
  EXPECT_EQ(dB, -80.f);
  EXPECT_EQ(mixer->FindGroup("SFX")->Gain(), 0.f);
  mixer->SetFloat("SFXVolume", -12.f);
  mixer->GetFloat("SFXVolume", dB);
  EXPECT_EQ(dB, -80.f) << "still held";
  EXPECT_NEAR(mixer->FindGroup("Music")->Gain(), 1.f, 1e-6f) << "other groups are not touched";
  ASSERT_TRUE(mixer->Release("SFXVolume"));
  mixer->GetFloat("SFXVolume", dB);
  EXPECT_EQ(dB, -12.f);
  EXPECT_FALSE(mixer->Release("SFXVolume")) << "nothing held any more";

  // The second hold starts from -12, the value the first release left in place.
  ASSERT_TRUE(mixer->Hold("SFXVolume", -80.f));
  ASSERT_TRUE(mixer->Release("SFXVolume"));
  mixer->GetFloat("SFXVolume", dB);
  EXPECT_EQ(dB, -12.f) << "nothing written during the hold: the value from before";
  EXPECT_FALSE(mixer->Hold("MasterVolume", -80.f));
}

}  // namespace cb

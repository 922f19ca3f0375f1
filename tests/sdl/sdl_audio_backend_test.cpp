#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_audio_backend.h"

namespace cb {
namespace {

std::shared_ptr<const AudioClip> Tone(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->samples.assign(static_cast<size_t>(44100 * seconds), 0.25f);
  return clip;
}

TEST(SdlAudioBackend, GroupGainsReachPlayingVoicesAndStopFreesTheVoice) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open();
  if (!audio) GTEST_SKIP() << "no SDL audio, not even the dummy driver";
  VoiceRequest music{Tone(2.f), 0.8f, true, false, "Music"};
  VoiceRequest tap{Tone(1.f), 1.f, false, true, "SFX"};
  VoiceId m = audio->Play(music), t = audio->Play(tap);
  ASSERT_NE(m, 0u);
  ASSERT_NE(t, 0u);
  EXPECT_NE(m, t);
  EXPECT_NEAR(audio->VoiceVolume(m), 0.8f, 0.01f);

  // "MusicVolume" at -6 dB halves the music, and leaves the effects alone.
  audio->SetGroupGain("Music", 0.5f);
  EXPECT_NEAR(audio->VoiceVolume(m), 0.4f, 0.01f);
  EXPECT_NEAR(audio->VoiceVolume(t), 1.f, 0.01f);
  // A voice started later in a turned-down group starts turned down.
  audio->SetGroupGain("SFX", 0.f);
  VoiceId t2 = audio->Play(tap);
  EXPECT_NEAR(audio->VoiceVolume(t2), 0.f, 0.01f);

  audio->Stop(m);
  EXPECT_LT(audio->VoiceVolume(m), 0.f);
  audio->Stop(m);  // twice is harmless
  EXPECT_EQ(audio->Play(VoiceRequest{}), 0u);  // nothing to play
}

}  // namespace
}  // namespace cb

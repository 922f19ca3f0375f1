/*
 * Renders the built-in sounds and measures their samples, so that a change to the synthesis cannot
 * make one silent, clipped, far too long or prone to clicks. The first test goes through
 * registration and Resources, the second calls the music generator directly.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/resources.h"

namespace cb {

TEST(SoundSynth, BuiltInSoundsAreAudibleUnclippedAndSized) {
  struct Case {
    const char* path;
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {{"Audio/tap 3", 0.03f, 0.3f},   {"Audio/tap 4", 0.03f, 0.3f},  {"Audio/click", 0.02f, 0.2f},
                        {"Audio/hover", 0.02f, 0.2f},   {"Audio/hunger", 0.4f, 2.f},   {"Audio/gameover", 0.8f, 3.f},
                        {"Audio/sell", 0.2f, 1.f},      {"Audio/complete", 0.2f, 1.f}, {"Audio/music", 16.f, 30.f}};
  Resources::Reset();
  SoundSynth::RegisterBuiltInSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = Resources::LoadAudioClip(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency, SoundSynth::kSampleRate);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.f);
    // A sound that starts or ends away from zero would click, so both end samples must be almost
    // silent.
    EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
  }
  // Clears the static registry so that later tests do not find these sounds.
  Resources::Reset();
}

TEST(SoundSynth, MusicLoopsWithoutAJump) {
  AudioClip music = SoundSynth::Music();
  ASSERT_EQ(music.frames(), static_cast<size_t>(SoundSynth::kMusicLength * SoundSynth::kSampleRate));
  // Both ends at silence, so the wrap from the last sample to the first makes no click.
  const auto& s = music.samples;
  EXPECT_LT(std::abs(s.front()), 1e-3f);
  EXPECT_LT(std::abs(s.back()), 1e-3f);
  // Two ends of opposite sign could each pass the checks above and still lie almost 2e-3 apart, so
  // the step itself is bounded too.
  EXPECT_LT(std::abs(s.front() - s.back()), 1e-3f);
  // Not silent in the middle of the loop either.
  float midPeak = 0;
  // Looks at 4410 samples from the midpoint on, so the music must have at least 8820 samples for
  // the index to stay in range.
  for (size_t i = s.size() / 2; i < s.size() / 2 + 4410; ++i) midPeak = std::max(midPeak, std::abs(s[i]));
  EXPECT_GT(midPeak, 0.05f);
}

}  // namespace cb

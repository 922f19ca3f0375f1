/*
 * Drives audio sources through a whole App whose AudioSystem plays into a NullAudioBackend. A
 * source starts voices, the backend lists each start in order in its played list, and app.Frame
 * moves time on so that voices can run out. Tests therefore identify a voice by its position in
 * that list and ask the backend whether it is still active.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace cb {
namespace {

// At 1000 samples a second one sample lasts a millisecond, so 0.1 s becomes 100 zero samples.
// Voices then have an exact length without any real sound data.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->frequency = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.f);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    // The app takes ownership of the system; audio and backend only point into it and must not be
    // used after app is gone.
    audio = app.AddService(std::make_unique<AudioSystem>());
    backend = dynamic_cast<NullAudioBackend*>(&audio->backend());
  }

  AudioSource* MakeSource(const std::string& group) {
    AudioSource* source = app.CreateObject("Managers")->AddComponent<AudioSource>();
    source->outputAudioMixerGroup = audio->Group(group);
    return source;
  }

  App app;
  AudioSystem* audio;
  NullAudioBackend* backend;
};

}  // namespace

// The volume is the source's 0.5 times the shot's 0.5, which is exactly 0.25 in floating point.
// The frames add up to 0.05 s and then 0.11 s, on either side of the clip's 0.1 s.
TEST_F(AudioSourceTest, OneShotRunsOutInUnscaledTime) {
  AudioSource* sfx = MakeSource("SFX");
  sfx->volume = 0.5f;
  sfx->PlayOneShot(Silence("tap 3", 0.1f), 0.5f);
  ASSERT_EQ(backend->played.size(), 1u);
  const auto& p = backend->played[0];
  EXPECT_EQ(p.clip, "tap 3");
  EXPECT_TRUE(p.oneShot);
  EXPECT_FALSE(p.loop);
  EXPECT_EQ(p.group, "SFX");
  EXPECT_EQ(p.volume, 0.25f);

  Time::timeScale = 0;  // a stopped game does not hold sounds
  EXPECT_TRUE(sfx->isPlaying());
  app.Frame(0.05f);
  EXPECT_TRUE(sfx->isPlaying());
  app.Frame(0.06f);
  EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipAndStopEndsEverything) {
  AudioSource* music = MakeSource("Music");
  music->clip = Silence("music", 1.f);
  music->loop = true;
  music->Play();
  music->PlayOneShot(Silence("click", 0.05f));
  music->Play();  // from the beginning again, the one-shot left alone
  // Entry 0 is the first Play, 1 the one-shot and 2 the second Play, which ended the voice of
  // entry 0.
  ASSERT_EQ(backend->played.size(), 3u);
  EXPECT_TRUE(backend->played[0].loop);
  EXPECT_FALSE(backend->played[0].oneShot);
  EXPECT_EQ(backend->played[0].group, "Music");
  EXPECT_FALSE(backend->IsActive(backend->played[0].voice));
  EXPECT_TRUE(backend->IsActive(backend->played[1].voice));

  // Five seconds is longer than both clips, so only looping can keep the source playing.
  app.Frame(5.f);
  EXPECT_TRUE(music->isPlaying());  // looping outlives the clip
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(backend->IsActive(backend->played[2].voice));
}

TEST_F(AudioSourceTest, MixerMuteHoldsForVoicesStartedInTheSameFrame) {
  AudioSource* sfx = MakeSource("SFX");
  audio->mixer()->SetFloat("SFXVolume", -80.f);
  sfx->PlayOneShot(Silence("tap 4", 0.1f));
  audio->mixer()->SetFloat("SFXVolume", 0.f);
  sfx->PlayOneShot(Silence("tap 4", 0.1f));
  ASSERT_EQ(backend->played.size(), 2u);
  // Each voice keeps the group gain it was started with: 0 dB set afterwards does not change the
  // first entry's 0.
  EXPECT_EQ(backend->played[0].groupGain, 0.f);
  EXPECT_EQ(backend->played[1].groupGain, 1.f);
}

TEST_F(AudioSourceTest, DisabledSourceStaysSilentAndSaysSo) {
  AudioSource* sfx = MakeSource("SFX");
  sfx->SetEnabled(false);
  LogCapture log;
  sfx->PlayOneShot(Silence("click", 0.1f));
  EXPECT_TRUE(backend->played.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, KeptSourceKeepsPlayingAcrossScenesAndTheOthersStop) {
  auto music = Silence("music", 2.f);
  // The builder captures locals by reference, so it may only run while this test's body does.
  // MusicManager is created first, which makes its voice entry 0 and the click's voice entry 1.
  app.RegisterScene("Menu", [&](Scene& scene) {
    AudioSource* source = scene.Create("MusicManager")->AddComponent<AudioSource>();
    source->clip = music;
    source->loop = true;
    source->outputAudioMixerGroup = audio->Group("Music");
    scene.Create("Managers")->AddComponent<AudioSource>()->clip = Silence("click", 2.f);
  });
  app.RegisterScene("CityBuilder", [](Scene&) {});
  app.LoadSceneNow("Menu");
  ASSERT_EQ(backend->played.size(), 2u);  // both play on awake
  app.KeepAcrossScenes(app.Find("MusicManager"));
  AudioSource* kept = app.Find("MusicManager")->GetComponent<AudioSource>();

  app.LoadScene("CityBuilder");
  // The scene change happens within this frame. Its 0.1 s is far less than the 2 s click, so that
  // voice ends because its scene goes and not because the clip has run out.
  app.Frame(0.1f);
  EXPECT_TRUE(kept->isPlaying());
  EXPECT_TRUE(backend->IsActive(backend->played[0].voice));
  EXPECT_FALSE(backend->IsActive(backend->played[1].voice));
  EXPECT_EQ(backend->played.size(), 2u);
}

TEST_F(AudioSourceTest, CloneStartsSilent) {
  GameObject* templ = app.CreateTemplate("chime");
  AudioSource* original = templ->AddComponent<AudioSource>();
  // Play on awake is turned off because creation runs inside Clone and could start a voice there.
  // The loop flag shows that settings are copied while playback is not.
  original->playOnAwake = false;
  original->loop = true;
  GameObject* copy = app.Clone(*templ);
  AudioSource* cloned = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(cloned->loop);
  EXPECT_FALSE(cloned->isPlaying());
  EXPECT_TRUE(backend->played.empty());
}

}  // namespace cb

/*
 * Checks that background music starts once and goes on playing while scenes come and go. Each
 * scene builds its own music manager, so every load brings a rival to the one already playing, and
 * the tests compare the survivor with the one built first. What was played or stopped is read from
 * the recording audio backend, the rest from the manager and its source.
 */
#include <gtest/gtest.h>

#include "game/menus/menus_fixture.h"
#include "game/presentation/music_manager.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

class MusicManagerTest : public MenusTest {
 protected:
  MusicManagerTest() {
    // Runs again at every load of either scene and overwrites built. It reads music and loop at
    // that moment, so a test must change them before Start.
    auto withMusic = [this](Scene& s) {
      GameObject* object = s.Create("Music Manager");
      auto* source = object->AddComponent<AudioSource>();
      source->playOnAwake = false;
      source->outputAudioMixerGroup = mixer->FindGroup("Music");
      built = object->AddComponent<MusicManager>();
      built->backgroundMusic = music;
      built->loop = loop;
    };
    app.RegisterScene("Menu", withMusic);
    app.RegisterScene("CityBuilder", withMusic);
  }
  void Start() {
    ASSERT_TRUE(app.LoadSceneNow("Menu"));
    Step();
    // Kept apart from built, which points at the newer duplicate after the next scene load.
    first = built;
  }

  std::shared_ptr<AudioClip> music = Clip("music");
  bool loop = true;
  MusicManager* built = nullptr;
  MusicManager* first = nullptr;
};

TEST_F(MusicManagerTest, PlaysLoopedOnTheMusicGroupOnceAcrossSceneChanges) {
  Start();
  ASSERT_EQ(audio->played.size(), 1u);
  EXPECT_EQ(audio->played[0].clip, "music");
  EXPECT_TRUE(audio->played[0].loop);
  EXPECT_EQ(audio->played[0].group, "Music");
  EXPECT_EQ(MusicManager::Instance.Get(), first);

  for (const char* scene : {"CityBuilder", "Menu"}) {
    ASSERT_TRUE(app.LoadScene(scene));
    Step(3);
    EXPECT_EQ(app.ActiveScene().name(), scene);
  }
  // Two more managers were built by now, yet there is still one play, no stop and the same voice:
  // the duplicates went without touching the sound.
  EXPECT_EQ(audio->played.size(), 1u);
  EXPECT_TRUE(audio->stopped.empty());
  EXPECT_TRUE(audio->IsActive(audio->played[0].voice));
  EXPECT_EQ(MusicManager::Instance.Get(), first);
  EXPECT_EQ(app.FindObjectsOfType<MusicManager>().size(), 1u);
}

TEST_F(MusicManagerTest, TheSourceOnItsOwnObjectIsTakenWhenNoneIsSet) {
  Start();
  EXPECT_EQ(first->audioSource.Get(), first->gameObject()->GetComponent<AudioSource>());
}

TEST_F(MusicManagerTest, ChangeMusicRestartsAndAnAbsentClipIsStoredThenReported) {
  Start();
  first->ChangeMusic(music);
  EXPECT_EQ(audio->CountPlayed("music"), 2);
  LogCapture log;
  // The null clip is stored before it is reported, and the clip that was already playing is not
  // cut off.
  first->ChangeMusic(nullptr);
  EXPECT_EQ(first->backgroundMusic, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No background music clip assigned!"));
  EXPECT_TRUE(first->audioSource->isPlaying());
}

TEST_F(MusicManagerTest, WithoutASourceItWarnsAndKeepsTheClip) {
  Start();
  first->audioSource = nullptr;
  LogCapture log;
  first->ChangeMusic(Clip("other"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource not assigned in MusicManager!"));
  // Without a source the change is refused before the new clip is stored, unlike the null clip
  // case above, where the field does change.
  EXPECT_EQ(first->backgroundMusic, music);
}

TEST_F(MusicManagerTest, UnloopedMusicPlaysOnceAndStopStopsIt) {
  loop = false;
  Start();
  EXPECT_FALSE(audio->played[0].loop);
  EXPECT_TRUE(first->audioSource->isPlaying());
  first->StopMusic();
  EXPECT_FALSE(first->audioSource->isPlaying());
}

}  // namespace
}  // namespace cb::testing

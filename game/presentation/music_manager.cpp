/*
 * Keeps one music player alive across scenes and hands its clip to an AudioSource. OnCreate either
 * claims Instance or removes its own object, OnStart begins playback for the holder alone, and
 * ChangeMusic goes back through PlayMusic.
 */
#include "game/presentation/music_manager.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/log.h"

namespace cb {

void MusicManager::OnCreate() {
  if (Instance.Get()) {
    Remove(gameObject());
    return;
  }
  Instance = Ref<MusicManager>(this);
  App::Current().KeepAcrossScenes(gameObject());
  if (!audioSource) audioSource = gameObject()->GetComponent<AudioSource>();
}

void MusicManager::OnStart() {
  // A duplicate is on its way out and never starts; this guards a copy made some other way.
  if (Instance.Get() != this) return;
  PlayMusic();
}

void MusicManager::PlayMusic() {
  if (!audioSource) {
    Log::Warning("AudioSource not assigned in MusicManager!");
    return;
  }
  if (!backgroundMusic) {
    Log::Warning("No background music clip assigned!");
    return;
  }
  // Clip and loop are copied on each call, so a change to either field is heard only after the
  // next PlayMusic.
  audioSource->clip = backgroundMusic;
  audioSource->loop = loop;
  audioSource->Play();
}

void MusicManager::StopMusic() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

void MusicManager::ChangeMusic(std::shared_ptr<AudioClip> newClip) {
  if (!audioSource) {
    Log::Warning("AudioSource not assigned in MusicManager!");
    return;
  }
  // A null clip is stored too; PlayMusic then warns and returns, leaving the source as it was.
  backgroundMusic = std::move(newClip);
  PlayMusic();
}

}  // namespace cb

#pragma once
// Plays clips from its object: one main clip (Play, optionally looped) and any number of overlapping
// one-shots. Playing time is unscaled: a sound started while the game is stopped still runs out.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace cb {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.f;
  bool playOnAwake = true;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // Restarts the main clip from its beginning; nothing without a clip.
  void Play();
  // Does not interrupt the main clip or other one-shots; nothing for a null clip.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // A looped main clip, or any voice still within its clip's length; false while paused.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnRemove() override { Stop(); }

 private:
  struct Voice {
    VoiceId id = 0;
    bool main = false;
    bool loop = false;
    double start = 0;
    double length = 0;
  };
  // Playing voices belong to this source, never to its clones.
  struct Voices {
    std::vector<Voice> list;
    double pausedAt = -1;
    Voices() = default;
    Voices(const Voices&) {}
    Voices& operator=(const Voices&) { return *this; }
  };

  bool CanPlay() const;
  void Start(const std::shared_ptr<AudioClip>& c, float gain, bool looped, bool main);
  void DropFinished();
  double Now() const;

  Voices voices_;
};

}  // namespace cb

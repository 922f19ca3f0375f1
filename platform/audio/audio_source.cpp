/*
 * Plays one main clip and any number of overlapping one-shots, and keeps its own record of each
 * voice beside the one in the audio system. Play and PlayOneShot both go through Start, which
 * records the start time and length; isPlaying and DropFinished judge from those times and never
 * ask the device. Pausing freezes this clock at pausedAt, where a negative value means not paused.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace cb {

double AudioSource::Now() const { return voices_.pausedAt >= 0 ? voices_.pausedAt : Time::unscaledTime; }

bool AudioSource::CanPlay() const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning("Can not play a disabled audio source");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  AudioSystem* audio = AudioSystem::Current();
  // Only the earlier main voice is replaced; one-shots play on.
  for (const Voice& v : voices_.list)
    if (v.main && audio) audio->Stop(v.id);
  std::erase_if(voices_.list, [](const Voice& v) { return v.main; });
  Start(clip, volume, loop, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  // The source's volume is multiplied in now, so later changes to it do not reach this voice
  // through here.
  Start(oneShot, volume * volumeScale, false, false);
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& c, float gain, bool looped, bool main) {
  DropFinished();
  Voice voice;
  voice.main = main;
  voice.loop = looped;
  voice.start = Now();
  voice.length = c->length();
  if (AudioSystem* audio = AudioSystem::Current()) {
    VoiceRequest request;
    request.clip = c;
    request.volume = gain;
    request.loop = looped;
    request.oneShot = !main;
    if (outputAudioMixerGroup) request.group = outputAudioMixerGroup->name();
    voice.id = audio->Play(request);
    // A voice started during a pause waits with the others. Its start equals pausedAt, so UnPause
    // shifts it to the moment of resuming and it plays in full.
    if (voice.id && voices_.pausedAt >= 0) audio->SetPaused(voice.id, true);
  }
  // Recorded even when there is no audio system, so isPlaying still follows the clip's length.
  voices_.list.push_back(voice);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Current())
    for (const Voice& v : voices_.list) audio->Stop(v.id);
  voices_.list.clear();
  voices_.pausedAt = -1;
}

void AudioSource::Pause() {
  // A second Pause must not move pausedAt, or UnPause would shift the voices by too little.
  if (voices_.pausedAt >= 0) return;
  DropFinished();
  voices_.pausedAt = Time::unscaledTime;
  if (AudioSystem* audio = AudioSystem::Current())
    for (const Voice& v : voices_.list) audio->SetPaused(v.id, true);
}

void AudioSource::UnPause() {
  if (voices_.pausedAt < 0) return;
  double paused = Time::unscaledTime - voices_.pausedAt;
  voices_.pausedAt = -1;
  AudioSystem* audio = AudioSystem::Current();
  for (Voice& v : voices_.list) {
    // Moves the start by the time spent paused. A 3 second clip started at 10, paused at 11 and
    // resumed at 16 gets start 15 and ends at 18, with its 2 remaining seconds.
    v.start += paused;
    if (audio) audio->SetPaused(v.id, false);
  }
}

bool AudioSource::isPlaying() const {
  if (voices_.pausedAt >= 0) return false;
  double now = Now();
  return std::any_of(voices_.list.begin(), voices_.list.end(),
                     [&](const Voice& v) { return v.loop || now < v.start + v.length; });
}

void AudioSource::DropFinished() {
  double now = Now();
  // The backend lets finished voices go by itself; only the bookkeeping is left.
  std::erase_if(voices_.list, [&](const Voice& v) { return !v.loop && now >= v.start + v.length; });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

}  // namespace cb

/*
 * Passes voice requests to one backend and keeps that backend's group gains in step with the
 * mixer. Gains are synced at construction, before a voice starts and on Render; while the mixer's
 * version is unchanged, a sync returns at once.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"

namespace cb {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::shared_ptr<AudioMixer> mixer)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      mixer_(mixer ? std::move(mixer) : AudioMixer::CreateDefault()) {
  SyncGains();
}

AudioSystem* AudioSystem::Current() { return App::HasCurrent() ? App::Current().Service<AudioSystem>() : nullptr; }

VoiceId AudioSystem::Play(const VoiceRequest& request) {
  // A mute set earlier in this frame must already hold for this voice.
  SyncGains();
  return backend_->Play(request);
}

void AudioSystem::Stop(VoiceId voice) {
  // Id 0 stands for no voice and does not reach the backend.
  if (voice) backend_->Stop(voice);
}

void AudioSystem::SetPaused(VoiceId voice, bool paused) {
  if (voice) backend_->SetPaused(voice, paused);
}

void AudioSystem::Render() {
  SyncGains();
  backend_->Update();
}

void AudioSystem::SyncGains() {
  if (mixer_->Version() == syncedVersion_) return;
  // Noted before the push, so the next call compares against the version these gains came from.
  syncedVersion_ = mixer_->Version();
  for (const auto& group : mixer_->Groups()) backend_->SetGroupGain(group->name(), group->Gain());
}

}  // namespace cb

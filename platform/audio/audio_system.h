#pragma once
// The engine's audio service: owns the backend and the mixer. Sources reach it through Current();
// without it they keep their timing and stay silent.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/app_service.h"

namespace cb {

class AudioSystem : public AppService {
 public:
  // A null backend and the default mixer when none are given.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr, std::shared_ptr<AudioMixer> mixer = nullptr);

  // The running app's audio system, or nullptr.
  static AudioSystem* Current();

  AudioBackend& backend() { return *backend_; }
  const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
  // A group of the mixer by name ("Music", "SFX"), or nullptr.
  std::shared_ptr<AudioMixerGroup> Group(const std::string& name) const { return mixer_->FindGroup(name); }

  VoiceId Play(const VoiceRequest& request);
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);

  // Pushes changed group gains and lets the backend do its per-frame work.
  void Render() override;

 private:
  void SyncGains();

  std::unique_ptr<AudioBackend> backend_;
  std::shared_ptr<AudioMixer> mixer_;
  uint64_t syncedVersion_ = ~0ull;
};

}  // namespace cb

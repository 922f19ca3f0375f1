#pragma once
// Plays the game's voices through SDL2_mixer. Clips are converted once to the device's format and
// kept; each voice is a mixer channel whose volume is the voice's volume times its group's gain,
// so a change of "MusicVolume" or "SFXVolume" reaches voices already playing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace cb {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the device, falling back to SDL's silent "dummy" driver when there is no sound device.
  // Nullptr when even that fails.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGroupGain(const std::string& group, float gain) override;
  void Update() override;

  const std::string& driver() const { return driver_; }
  int playingVoices() const;
  // The mixer channel's volume for a live voice (0..1), -1 for a voice that is not playing.
  float VoiceVolume(VoiceId voice) const;

 private:
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // keeps the key alive
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    VoiceId voice = 0;
    float volume = 1.f;
    std::string group;
  };
  SdlAudioBackend() = default;
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel);

  std::string driver_;
  int frequency_ = 44100;
  unsigned short format_ = 0;
  int channels_ = 2;
  std::map<const AudioClip*, Converted> chunks_;
  std::vector<Channel> voices_;  // by mixer channel
  std::map<std::string, float> gains_;
  VoiceId nextVoice_ = 1;
};

}  // namespace cb

#pragma once
// What a sound device does for the game: start and stop voices, keep a gain per mixer group. The
// audio system drives it; the SDL backend plays for real, the null backend only records.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace cb {

using VoiceId = uint32_t;  // 0 names no voice

struct VoiceRequest {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.f;  // the source's volume times the one-shot scale; the group gain comes on top
  bool loop = false;
  bool oneShot = false;
  std::string group;   // mixer group name; empty plays straight to the output
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // 0 when the voice could not start (no free channel, no device).
  virtual VoiceId Play(const VoiceRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetGroupGain(const std::string& group, float gain) = 0;
  // Once per frame, after the game has run.
  virtual void Update() {}
};

}  // namespace cb

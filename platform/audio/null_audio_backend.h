#pragma once
// A backend that plays nothing and remembers what it was asked: for headless runs and tests.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace cb {

class NullAudioBackend : public AudioBackend {
 public:
  struct Played {
    VoiceId voice;
    std::string clip;
    bool oneShot;
    bool loop;
    std::string group;
    float volume;
    float groupGain;  // the group's gain when the voice started
  };

  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGroupGain(const std::string& group, float gain) override { gains[group] = gain; }

  bool IsActive(VoiceId voice) const;  // started and neither stopped nor paused
  int CountPlayed(const std::string& clip) const;
  float GroupGain(const std::string& group) const;  // 1 for a group never set

  std::vector<Played> played;
  std::vector<VoiceId> stopped;
  std::map<std::string, float> gains;

 private:
  std::vector<VoiceId> active_;
  std::vector<VoiceId> paused_;
  VoiceId next_ = 1;
};

}  // namespace cb

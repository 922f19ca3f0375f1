/*
 * Keeps a log of requests in place of sound. A voice id sits in the active list or the paused
 * list, not both, and Stop takes it out of whichever holds it. The played and stopped lists only
 * grow here, so a test can read the whole history afterwards.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>

namespace cb {
namespace {
bool Contains(const std::vector<VoiceId>& list, VoiceId v) { return std::find(list.begin(), list.end(), v) != list.end(); }
void Erase(std::vector<VoiceId>& list, VoiceId v) { std::erase(list, v); }
}  // namespace

VoiceId NullAudioBackend::Play(const VoiceRequest& request) {
  VoiceId voice = next_++;
  // The group's gain is copied now, so a later SetGroupGain leaves this entry as it was.
  played.push_back({voice, request.clip ? request.clip->name : std::string(), request.oneShot, request.loop,
                    request.group, request.volume, GroupGain(request.group)});
  active_.push_back(voice);
  return voice;
}

void NullAudioBackend::Stop(VoiceId voice) {
  // A second Stop, or one for an unknown id, is not recorded.
  if (!Contains(active_, voice) && !Contains(paused_, voice)) return;
  Erase(active_, voice);
  Erase(paused_, voice);
  stopped.push_back(voice);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (paused && Contains(active_, voice)) {
    Erase(active_, voice);
    paused_.push_back(voice);
  } else if (!paused && Contains(paused_, voice)) {
    Erase(paused_, voice);
    active_.push_back(voice);
  }
}

bool NullAudioBackend::IsActive(VoiceId voice) const { return Contains(active_, voice); }

int NullAudioBackend::CountPlayed(const std::string& clip) const {
  return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.clip == clip; }));
}

float NullAudioBackend::GroupGain(const std::string& group) const {
  auto it = gains.find(group);
  return it != gains.end() ? it->second : 1.f;
}

}  // namespace cb

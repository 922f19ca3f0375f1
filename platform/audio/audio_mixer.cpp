/*
 * Keeps named groups with a volume in decibels and lets callers set those volumes through
 * parameter names. SetFloat, Hold and Release find the parameter's entry, write to its group and
 * raise the version; while a hold lasts, SetFloat only stores its value for Release to apply. The
 * groups are shared pointers, so a source that keeps one sees later volume changes.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace cb {

float AudioMixerGroup::Gain() const { return AudioMixer::DecibelsToGain(volumeDb_); }

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->ExposeVolume(kMusicVolume, mixer->AddGroup(kMusicGroup));
  mixer->ExposeVolume(kSfxVolume, mixer->AddGroup(kSfxGroup));
  return mixer;
}

// An amplitude ratio: -20 dB gives 0.1, 0 dB gives 1, and 40 dB is cut to 20 and gives 10.
float AudioMixer::DecibelsToGain(float dB) {
  if (!(dB > kSilenceDb)) return 0.f;
  return std::pow(10.f, std::fmin(dB, kMaxDb) / 20.f);
}

// Names are unique: adding one again returns the existing group with its volume unchanged.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name) {
  if (auto existing = FindGroup(name)) return existing;
  groups_.push_back(std::make_shared<AudioMixerGroup>(name));
  ++version_;
  return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g;
  return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group) {
  for (Exposed& e : exposed_)
    if (e.parameter == parameter) {
      e.group = std::move(group);
      return;
    }
  exposed_.push_back({parameter, std::move(group)});
}

// The pointer leads into exposed_, so it must not be kept across an ExposeVolume call, which may
// move the entries.
AudioMixer::Exposed* AudioMixer::Find(const std::string& parameter) {
  for (Exposed& e : exposed_)
    if (e.parameter == parameter) return &e;
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
  Exposed* e = Find(parameter);
  if (!e) return false;
  if (e->held) {
    e->afterHold = dB;
    return true;
  }
  e->group->volumeDb_ = dB;
  ++version_;
  return true;
}

bool AudioMixer::Hold(const std::string& parameter, float dB) {
  Exposed* e = Find(parameter);
  if (!e) return false;
  // Only the first Hold saves the volume; a second one would otherwise save the held level. From
  // -10, Hold(-80), SetFloat(-5) and Release end at -5; without the SetFloat, at -10.
  if (!e->held) e->afterHold = e->group->volumeDb_;
  e->held = true;
  e->group->volumeDb_ = dB;
  ++version_;
  return true;
}

bool AudioMixer::Release(const std::string& parameter) {
  Exposed* e = Find(parameter);
  if (!e || !e->held) return false;
  e->held = false;
  e->group->volumeDb_ = e->afterHold;
  ++version_;
  return true;
}

// During a hold this reads the held level, not the value waiting for Release. dB is left untouched
// when the parameter is unknown.
bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
  for (const Exposed& e : exposed_)
    if (e.parameter == parameter) {
      dB = e.group->volumeDb_;
      return true;
    }
  return false;
}

}  // namespace cb

#pragma once
// A mixer of named groups ("Music", "SFX") whose volumes, in decibels, are driven by exposed
// parameters ("MusicVolume", "SFXVolume"). -80 dB and below is silence.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  float volumeDb() const { return volumeDb_; }
  float Gain() const;

 private:
  friend class AudioMixer;
  std::string name_;
  float volumeDb_ = 0.f;
};

class AudioMixer {
 public:
  static constexpr float kSilenceDb = -80.f;
  static constexpr float kMaxDb = 20.f;
  static constexpr const char* kMusicGroup = "Music";
  static constexpr const char* kSfxGroup = "SFX";
  static constexpr const char* kMusicVolume = "MusicVolume";
  static constexpr const char* kSfxVolume = "SFXVolume";

  // Groups "Music" and "SFX", exposed as "MusicVolume" and "SFXVolume", both at 0 dB.
  static std::shared_ptr<AudioMixer> CreateDefault();

  // 10^(dB/20), 0 at or below -80 dB (and for NaN), capped at +20 dB.
  static float DecibelsToGain(float dB);

  std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name);
  std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
  void ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group);

  // False for a parameter that is not exposed.
  bool SetFloat(const std::string& parameter, float dB);
  bool GetFloat(const std::string& parameter, float& dB) const;

  // Keeps a parameter at dB until Release, whoever sets it meanwhile: a short mute holds while a
  // settings panel starts and applies the stored volume. What is set during the hold is kept.
  bool Hold(const std::string& parameter, float dB);
  // Ends a hold: the parameter takes the last value set during it, or the one it had before.
  bool Release(const std::string& parameter);

  // Grows on every change, so a backend only pushes gains when something moved.
  uint64_t Version() const { return version_; }

 private:
  struct Exposed {
    std::string parameter;
    std::shared_ptr<AudioMixerGroup> group;
    bool held = false;
    float afterHold = 0.f;  // the value to take when the hold ends
  };
  Exposed* Find(const std::string& parameter);
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
  uint64_t version_ = 0;
};

}  // namespace cb

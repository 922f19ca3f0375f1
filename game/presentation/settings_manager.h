#pragma once
// The settings panel: pan direction, pan and zoom speed, music and effects volume. Each change is
// applied at once and stored (not flushed); the panel restores its controls the first time it starts.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class AudioMixer;
class Slider;
class Toggle;

class SettingsManager : public Behaviour<SettingsManager> {
 public:
  Ref<Toggle> myToggle;
  static constexpr const char* TOGGLE_PREF_KEY = "PanDirToggleValue";
  Ref<Slider> panSpeedSlider;
  Ref<Slider> zoomSlider;
  Ref<Slider> musicVolumeSlider;
  Ref<Slider> sfxVolumeSlider;
  static constexpr const char* PAN_SPEED_SLIDER_PREF_KEY = "PanSpeedSliderValue";
  static constexpr const char* ZOOM_PREF_KEY = "ZoomSliderValue";
  static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
  static constexpr const char* SFX_VOLUME_KEY = "SFXVolume";
  std::shared_ptr<AudioMixer> audioMixer;

  void OnPanDirToggleValueChanged(bool isOn);
  void OnPanSpeedSliderValueChanged(float value);
  void OnZoomSliderValueChanged(float value);
  void SetMusicVolume(float value);
  void SetSFXVolume(float value);

  void OnStart() override;
};

// A linear slider value as mixer decibels: 20 log10(v) above 0.001, else -80 (silence).
float LinearToDecibels(float value);

}  // namespace cb

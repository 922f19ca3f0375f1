/*
 * Carries the settings controls' values to the preference store and to where they take effect.
 * Each handler stores its value, then passes it to CameraMultipliers or the mixer; OnStart reads
 * the stored values back into the controls and subscribes the handlers. Volumes are stored as
 * linear slider values and become decibels only on the way to the mixer.
 */
#include "game/presentation/settings_manager.h"

#include <cmath>
#include <string>

#include "game/presentation/camera_multipliers.h"
#include "platform/core/float_text.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace cb {
namespace {

std::string FloatText(float value) {
  return ShortestText(value);
}

}  // namespace

float LinearToDecibels(float value) {
  // A value of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The cut-off keeps log10 away
  // from zero, where it runs to minus infinity.
  return value > 0.001f ? 20.f * std::log10(value) : AudioMixer::kSilenceDb;
}

void SettingsManager::OnPanDirToggleValueChanged(bool isOn) {
  // OnStart restores the toggle by comparing with 1, so the stored numbers must stay as they are.
  PlayerPrefs::SetInt(TOGGLE_PREF_KEY, isOn ? 1 : 0);
  CameraMultipliers::panDirMultiplier = isOn ? -1.f : 1.f;
}

void SettingsManager::OnPanSpeedSliderValueChanged(float value) {
  Log::Info("Pan speed slider value changed: " + FloatText(value));
  PlayerPrefs::SetFloat(PAN_SPEED_SLIDER_PREF_KEY, value);
  CameraMultipliers::panSpeedMultiplier = value;
}

void SettingsManager::OnZoomSliderValueChanged(float value) {
  Log::Info("Zoom slider value changed: " + FloatText(value));
  PlayerPrefs::SetFloat(ZOOM_PREF_KEY, value);
  CameraMultipliers::zoomMultiplier = value;
}

void SettingsManager::SetMusicVolume(float value) {
  // Stored ahead of the mixer check, so the choice is kept even when no mixer is assigned.
  PlayerPrefs::SetFloat(MUSIC_VOLUME_KEY, value);
  if (audioMixer) audioMixer->SetFloat(AudioMixer::kMusicVolume, LinearToDecibels(value));
}

void SettingsManager::SetSFXVolume(float value) {
  PlayerPrefs::SetFloat(SFX_VOLUME_KEY, value);
  if (audioMixer) audioMixer->SetFloat(AudioMixer::kSfxVolume, LinearToDecibels(value));
}

// Each control is restored before its handler is subscribed, so restoring calls no handler; the
// volumes are applied by the explicit calls instead.
void SettingsManager::OnStart() {
  if (myToggle) {
    myToggle->SetIsOnWithoutNotify(PlayerPrefs::GetInt(TOGGLE_PREF_KEY, 0) == 1);
    myToggle->onValueChanged.Add([this](bool on) { OnPanDirToggleValueChanged(on); });
  }
  if (panSpeedSlider) {
    panSpeedSlider->SetValueWithoutNotify(PlayerPrefs::GetFloat(PAN_SPEED_SLIDER_PREF_KEY, 1.f));
    panSpeedSlider->onValueChanged.Add([this](float v) { OnPanSpeedSliderValueChanged(v); });
  }
  if (zoomSlider) {
    zoomSlider->SetValueWithoutNotify(PlayerPrefs::GetFloat(ZOOM_PREF_KEY, 1.f));
    zoomSlider->onValueChanged.Add([this](float v) { OnZoomSliderValueChanged(v); });
  }
  // Read outside the slider checks, so the mixer gets the stored levels even when a slider is
  // absent. The default of 1 means 0 dB, no change in level.
  const float music = PlayerPrefs::GetFloat(MUSIC_VOLUME_KEY, 1.f);
  const float sfx = PlayerPrefs::GetFloat(SFX_VOLUME_KEY, 1.f);
  if (musicVolumeSlider) musicVolumeSlider->SetValueWithoutNotify(music);
  if (sfxVolumeSlider) sfxVolumeSlider->SetValueWithoutNotify(sfx);
  // These calls also write the values back, so a first run stores 1 under both keys.
  SetMusicVolume(music);
  SetSFXVolume(sfx);
  if (musicVolumeSlider) musicVolumeSlider->onValueChanged.Add([this](float v) { SetMusicVolume(v); });
  if (sfxVolumeSlider) sfxVolumeSlider->onValueChanged.Add([this](float v) { SetSFXVolume(v); });
}

}  // namespace cb

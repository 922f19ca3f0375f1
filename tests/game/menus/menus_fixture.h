/*
 * Supplies a wired settings panel for scene builders and a base class whose tests can read the
 * mixer's levels.
 */
#pragma once
// The services the menus reach (a flush-recording store, a fake publisher, silent audio, input and
// the interface) and a settings panel like the scenes' own.
#include <gtest/gtest.h>

#include <memory>

#include "game/presentation/settings_manager.h"
#include "game/settlement_scene.h"
#include "platform/ui/toggle.h"

namespace cb::testing {

struct SettingsControls {
  GameObject* panel = nullptr;
  SettingsManager* settings = nullptr;
  Toggle* toggle = nullptr;
  Slider* pan = nullptr;
  Slider* zoom = nullptr;
  Slider* music = nullptr;
  Slider* sfx = nullptr;
};

// The scene owns the objects, so the returned pointers last only as long as it does. The mixer is
// shared with the caller, which can then read the levels the panel sets.
inline SettingsControls AddSettingsPanel(Scene& s, const std::shared_ptr<AudioMixer>& mixer) {
  SettingsControls c;
  c.panel = s.Create("Settings Panel");
  c.toggle = s.Create("Pan Direction Toggle", c.panel)->AddComponent<Toggle>();
  auto slider = [&](const char* name, float max) {
    Slider* sl = s.Create(name, c.panel)->AddComponent<Slider>();
    sl->SetMaxValue(max);
    return sl;
  };
  c.pan = slider("Pan Speed Slider", 3.f);
  c.zoom = slider("Zoom Speed Slider", 3.f);
  c.music = slider("Music Volume Slider", 1.f);
  c.sfx = slider("SFX Volume Slider", 1.f);
  // The manager's fields are filled in before any frame runs, so the controls are in place when it
  // starts.
  c.settings = c.panel->AddComponent<SettingsManager>();
  c.settings->myToggle = c.toggle;
  c.settings->panSpeedSlider = c.pan;
  c.settings->zoomSlider = c.zoom;
  c.settings->musicVolumeSlider = c.music;
  c.settings->sfxVolumeSlider = c.sfx;
  c.settings->audioMixer = mixer;
  return c;
}

class MenusTest : public ServicedAppTest {
 protected:
  float Db(const char* parameter) const {
    // A marker far from the levels tests expect: if GetFloat writes nothing, 123 comes back and
    // the check fails.
    float dB = 123.f;
    mixer->GetFloat(parameter, dB);
    return dB;
  }
};

}  // namespace cb::testing

#pragma once
// Pieces both scenes share: the settings panel and the music that plays across scenes.
#include <string>

namespace cb {

class Button;
class GameObject;
class Scene;
class SettingsManager;
class UiKit;

struct SettingsPanelParts {
  GameObject* panel = nullptr;  // carries the SettingsManager
  Button* closeButton = nullptr;
  SettingsManager* settings = nullptr;
};

// Build it before the menu that hides it, so the panel's start (which applies the stored volumes)
// runs first.
SettingsPanelParts BuildSettingsPanel(UiKit& kit, GameObject* canvas, const std::string& panelName,
                                      const std::string& closeButtonName);

// A "Music Manager" object; only the first one of the program survives.
void AddMusicManager(Scene& scene);

}  // namespace cb

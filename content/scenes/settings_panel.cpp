// The settings panel: pan direction, pan and zoom speed, music and effects volume, and the language.
#include "content/scenes/hud_layout.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/ui_kit.h"
#include "game/presentation/language_setting.h"
#include "game/presentation/settings_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace cb {
namespace {

constexpr glm::vec4 kFill{0.95f, 0.72f, 0.25f, 1.f};

// The offset y is the top of the caption. The slider is 36 high against the caption's 60, so it
// starts 12 lower to share its middle: at y -230 both are centred on -260. Across, the caption
// spans x -380 to -120 and the slider -90 to 350.
Slider* Row(UiKit& kit, GameObject* card, const std::string& name, const ShownText& caption, float y, float min,
            float max) {
  kit.Label(card, name + " Caption", caption, {anchor::Top, {-250, y}, {260, 60}}, 34.f, TextAnchor::MiddleLeft);
  Slider* slider = kit.MakeSlider(card, name, {anchor::Top, {130, y - 12}, {440, 36}}, kFill, true);
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  return slider;
}

Toggle* MakeToggle(UiKit& kit, GameObject* card, const std::string& name, float y) {
  GameObject* box = kit.Panel(card, name, {anchor::Top, {130, y - 4}, {56, 56}}, {0.1f, 0.08f, 0.06f, 0.85f});
  GameObject* mark = kit.Panel(box, "Checkmark", {anchor::Center, {0, 0}, {44, 44}}, kFill);
  // The mark lies over the box that carries the Toggle, so it must let presses through to it.
  mark->GetComponent<Image>()->raycastTarget = false;
  mark->GetComponent<Image>()->sprite = "tick";
  auto* toggle = box->AddComponent<Toggle>();
  // This is the name given to the mark above; the two have to change together.
  toggle->graphicPath = "Checkmark";
  return toggle;
}

// Names the language shown now; a press switches to the other one at once and stores the choice.
Button* LanguageRow(UiKit& kit, GameObject* card, float y) {
  kit.Label(card, "Language Caption", ShownText{"语言", "Language"}, {anchor::Top, {-250, y}, {260, 60}}, 34.f,
            TextAnchor::MiddleLeft);
  // Each language's text is that language's own name, so the caption that follows the setting also
  // tells which one is on, and the handler has no label to update.
  Button* button = kit.MakeButton(card, "Language Button", ShownText{"中文", "English"},
                                  {anchor::Top, {130, y}, {240, 64}}, palette::Button, 32.f);
  button->onClick.Add([] { SwitchLanguage(); });
  return button;
}

}  // namespace

// Nothing here hides the panel or gives the close button a handler; both come back in the parts
// for the caller to wire. The panel name also prefixes the card and the title, which keeps those
// names apart when two panels are built under different names.
SettingsPanelParts BuildSettingsPanel(UiKit& kit, GameObject* canvas, const std::string& panelName,
                                      const std::string& closeButtonName) {
  SettingsPanelParts parts;
  parts.panel = kit.Overlay(canvas, panelName, {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(parts.panel, panelName + " Card", hud::ModalCardPlacement({900, 810}), palette::Panel);
  kit.Label(card, panelName + " Title", ShownText{"设置", "Settings"}, {anchor::Top, {0, -30}, {800, 90}}, 64.f);

  kit.Label(card, "Pan Direction Caption", ShownText{"反转拖动方向", "Invert panning"},
            {anchor::Top, {-250, -140}, {260, 60}}, 34.f,
            TextAnchor::MiddleLeft);
  Toggle* toggle = MakeToggle(kit, card, "Pan Direction Toggle", -140);
  // The two speeds stop at 0.2, so neither slider can hand over a zero speed, while the volumes
  // below go down to 0.
  Slider* pan = Row(kit, card, "Pan Speed Slider", ShownText{"拖动速度", "Pan speed"}, -230, 0.2f, 3.f);
  Slider* zoom = Row(kit, card, "Zoom Speed Slider", ShownText{"缩放速度", "Zoom speed"}, -320, 0.2f, 3.f);
  Slider* music = Row(kit, card, "Music Volume Slider", ShownText{"音乐音量", "Music volume"}, -410, 0.f, 1.f);
  Slider* sfx = Row(kit, card, "SFX Volume Slider", ShownText{"音效音量", "Effects volume"}, -500, 0.f, 1.f);
  // The last row that fits: it ends at -654, and on a card 810 high the close button's top is at
  // -670. Rows are 90 apart, so another one needs a taller card.
  LanguageRow(kit, card, -590);
  parts.closeButton =
      kit.MakeButton(card, closeButtonName, ShownText{"关闭", "Close"}, {anchor::Bottom, {0, 40}, {320, 100}});

  parts.settings = parts.panel->AddComponent<SettingsManager>();
  // The manager is handed its controls through these fields. The language row needs none, since
  // its button carries its own handler.
  parts.settings->myToggle = toggle;
  parts.settings->panSpeedSlider = pan;
  parts.settings->zoomSlider = zoom;
  parts.settings->musicVolumeSlider = music;
  parts.settings->sfxVolumeSlider = sfx;
  // Without a running audio system the mixer field keeps its default.
  if (AudioSystem* audio = AudioSystem::Current()) parts.settings->audioMixer = audio->mixer();
  return parts;
}

}  // namespace cb

// The game scene's pause menus: the pause menu (Escape or its "options" button, a gear) with resume,
// settings, the main menu and the store page; the simple pause panel (its button shows two bars)
// with continue and a reload; the music.
#include "content/scenes/hover_relay.h"
#include "content/scenes/hud_kit.h"
#include "content/scenes/hud_layout.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/store_page.h"
#include "content/scenes/ui_kit.h"
#include "game/menus/g_pause.h"
#include "game/menus/pause_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace cb {
namespace {

Button* DarkButton(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption, Placement at,
                   float fontSize) {
  Button* button = kit.MakeButton(parent, name, caption, at, palette::ButtonDark, fontSize);
  button->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  return button;
}

// The icon of the button that opened a card, beside the card's title.
void TitleIcon(UiKit& kit, GameObject* card, const std::string& icon) {
  GameObject* o = kit.Panel(card, "Title Icon", {anchor::TopLeft, {40, -40}, {70, 70}}, palette::Ink);
  auto* image = o->GetComponent<Image>();
  image->sprite = icon;
  image->raycastTarget = false;
}

void AddPauseMenu(CityBuilderParts& parts, UiKit& kit) {
  GameObject* menuPanel = kit.Overlay(parts.popups, "Pause Menu", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(menuPanel, "Pause Menu Card", {anchor::Center, {0, 0}, {720, 680}}, palette::Panel);
  // Named like the button that opens it, with the same gear: not to be taken for the pause panel.
  TitleIcon(kit, card, "icon_options");
  kit.Label(card, "Pause Menu Title", ShownText{"选项", "Options"}, {anchor::Top, {40, -30}, {560, 90}}, 64.f);
  const glm::vec2 size{420, 100};
  Button* resume = kit.MakeButton(card, "Resume Game Button", ShownText{"继续游戏", "Resume"},
                                  {anchor::Top, {0, -150}, size});
  Button* settingsButton = kit.MakeButton(card, "Pause Settings Button", ShownText{"设置", "Settings"},
                                          {anchor::Top, {0, -270}, size});
  Button* mainMenu = kit.MakeButton(card, "Main Menu Button", ShownText{"主菜单", "Main Menu"},
                                    {anchor::Top, {0, -390}, size});
  Button* store = DarkButton(kit, card, "Pause Store Page Button", ShownText{"加入愿望单", "Add to Wishlist"},
                             {anchor::Top, {0, -510}, size}, 34.f);

  SettingsPanelParts settings = BuildSettingsPanel(kit, parts.popups, "Pause Settings Panel", "Close Pause Settings Button");

  // After the settings panel: its start applies the stored volumes before this menu hides it.
  auto* pause = parts.scene.Create("Pause Menu Manager")->AddComponent<PauseMenu>();
  pause->audioSource = parts.sfx;
  pause->hoverSound = Resources::LoadAudioClip("Audio/hover");
  pause->clickSound = Resources::LoadAudioClip("Audio/click");
  pause->pauseMenuUI = menuPanel;
  pause->settingsPanel = settings.panel;
  pause->storePageUrl = kStorePageUrl;

  Button* open = IconButton(kit, parts.canvas, "Pause Menu Button", {"选项", "Options"}, "icon_options", hud::RightColumn(2));
  open->onClick.Add([pause] { pause->PauseGame(); });
  resume->onClick.Add([pause] { pause->ResumeGame(); });
  settingsButton->onClick.Add([pause] { pause->OpenSettings(); });
  mainMenu->onClick.Add([pause] { pause->LoadMainMenu(); });
  store->onClick.Add([pause] { pause->Wishlist(); });
  settings.closeButton->onClick.Add([pause] { pause->CloseSettings(); });
  for (Button* b : {open, resume, settingsButton, mainMenu, store})
    b->gameObject()->AddComponent<HoverRelay>()->onEnter = [pause] { pause->OnHover(); };
}

void AddPausePanel(CityBuilderParts& parts, UiKit& kit) {
  GameObject* panel = kit.Overlay(parts.popups, "Pause Panel", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(panel, "Pause Panel Card", {anchor::Center, {0, 0}, {640, 420}}, palette::Panel);
  TitleIcon(kit, card, "icon_pause");
  kit.Label(card, "Pause Panel Title", ShownText{"游戏已暂停", "Game Paused"}, {anchor::Top, {40, -30}, {480, 90}}, 60.f);
  Button* resume = kit.MakeButton(card, "Resume Pause Button", ShownText{"继续", "Continue"},
                                  {anchor::Center, {0, -10}, {380, 100}});
  Button* reload = DarkButton(kit, card, "Reload Pause Button", ShownText{"重新载入", "Reload"},
                              {anchor::Bottom, {0, 40}, {380, 100}}, 34.f);
  panel->SetActive(false);

  auto* pause = parts.scene.Create("Pause Panel Manager")->AddComponent<G_Pause>();
  pause->pausePanel = panel;
  Button* open = IconButton(kit, parts.canvas, "Pause Button", {"暂停", "Pause"}, "icon_pause", hud::RightColumn(1));
  open->onClick.Add([pause] { pause->Pause(); });
  resume->onClick.Add([pause] { pause->ExitGame(); });
  reload->onClick.Add([pause] { pause->Menu(); });
}

}  // namespace

void AddMenusToCityBuilder(CityBuilderParts& parts) {
  // The pause panel's reload arrives with time stopped; the game scene always starts running.
  Time::timeScale = 1.f;
  UiKit kit(parts.scene);
  AddMusicManager(parts.scene);
  AddPauseMenu(parts, kit);
  AddPausePanel(parts, kit);
}

}  // namespace cb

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
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {

Button* DarkButton(UiKit& kit, GameObject* parent, const std::string& name, const ShownText& caption, Placement at,
                   float fontSize) {
  Button* button = kit.MakeButton(parent, name, caption, at, palette::ButtonDark, fontSize);
  button->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  return button;
}

// The icon of the button that opened a card, beside the card's title.
void TitleIcon(UiKit& kit, GameObject* parent, const std::string& icon, Placement at) {
  GameObject* o = kit.Panel(parent, "Title Icon", at, palette::Ink);
  auto* image = o->GetComponent<Image>();
  image->sprite = icon;
  image->raycastTarget = false;
}

// The pause menu's card stacks its rows from the top and is as tall as they are (the chronicle adds
// its own below the store page), so it fits below the top strip on a phone held sideways.
void AddPauseMenu(CityBuilderParts& parts, UiKit& kit) {
  GameObject* menuPanel = kit.Overlay(parts.popups, "Pause Menu", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* card = kit.Panel(menuPanel, "Pause Menu Card", hud::ModalCardPlacement({720, 680}), palette::Panel);
  auto* rows = card->AddComponent<VerticalLayoutGroup>();
  rows->padding = {0.f, 0.f, 20.f, 24.f};
  rows->spacing = 14.f;
  rows->childAlignment = TextAnchor::UpperCenter;
  rows->fitHeightToContent = true;
  // Named like the button that opens it, with the same gear: not to be taken for the pause panel.
  GameObject* header = kit.Panel(card, "Pause Menu Header", {anchor::Top, {}, {660, 90}}, {0, 0, 0, 0});
  header->GetComponent<Image>()->raycastTarget = false;
  TitleIcon(kit, header, "icon_options", {anchor::Left, {0, 0}, {70, 70}});
  kit.Label(header, "Pause Menu Title", ShownText{"选项", "Options"}, {anchor::Center, {40, 0}, {560, 90}}, 64.f);
  const Placement row{anchor::Top, {}, {420, 92}};
  Button* resume = kit.MakeButton(card, "Resume Game Button", ShownText{"继续游戏", "Resume"}, row);
  Button* settingsButton = kit.MakeButton(card, "Pause Settings Button", ShownText{"设置", "Settings"}, row);
  Button* mainMenu = kit.MakeButton(card, "Main Menu Button", ShownText{"主菜单", "Main Menu"}, row);
  Button* store = DarkButton(kit, card, "Pause Store Page Button", ShownText{"加入愿望单", "Add to Wishlist"}, row, 34.f);

  SettingsPanelParts settings = BuildSettingsPanel(kit, parts.popups, "Pause Settings Panel", "Close Pause Settings Button");

  // After the settings panel: its start applies the stored volumes before this menu hides it.
  auto* pause = parts.scene.Create("Pause Menu Manager")->AddComponent<PauseMenu>();
  pause->audioSource = parts.sfx;
  pause->hoverSound = Resources::LoadAudioClip("Audio/hover");
  pause->clickSound = Resources::LoadAudioClip("Audio/click");
  pause->pauseMenuUI = menuPanel;
  pause->settingsPanel = settings.panel;
  pause->menuCard = card;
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
  GameObject* card = kit.Panel(panel, "Pause Panel Card", hud::ModalCardPlacement({640, 420}), palette::Panel);
  TitleIcon(kit, card, "icon_pause", {anchor::TopLeft, {40, -40}, {70, 70}});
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

// The menu scene: the title, new game, load game, settings, quit, the store page and the
// publisher's information buttons, the settings panel and the music.
#include "content/scenes/hover_relay.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/new_game_confirmation.h"
#include "content/content_service.h"
#include "content/scenes/save_notices.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/store_page.h"
#include "content/scenes/ui_kit.h"
#include "game/menus/button3.h"
#include "game/menus/menu_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/resources.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertical_layout_group.h"

namespace cb {
namespace {

// The action is a pointer to a MenuManager method, so one helper serves each row of the column: a
// click runs the chosen method on `menu`, and the pointer entering the button calls OnHover. Both
// callbacks keep the raw `menu` pointer without a null check, so the manager has to exist before
// the first row and live as long as the buttons.
Button* MenuButton(UiKit& kit, GameObject* parent, MenuManager* menu, const std::string& name,
                   const ShownText& caption, Placement at, void (MenuManager::*action)()) {
  Button* button = kit.MakeButton(parent, name, caption, at);
  button->onClick.Add([menu, action] { (menu->*action)(); });
  button->gameObject()->AddComponent<HoverRelay>()->onEnter = [menu] { menu->OnHover(); };
  return button;
}

}  // namespace

void BuildMenuScene(Scene& scene) {
  UiKit kit(scene);
  AddMusicManager(scene);
  CreateSaveManager(scene, ContentService::Current());

  GameObject* canvas = kit.ScreenCanvas("Menu Canvas", 0);
  kit.Overlay(canvas, "Menu Backdrop", {0.3f, 0.45f, 0.3f, 1.f}, true);
  kit.Label(canvas, "Title Text", ShownText{"村庄", "Village"}, {anchor::Center, {0, 330}, {900, 160}}, 120.f);

  // Order 10 against the menu canvas's 0 puts the settings, the confirmation and the notices above
  // the title and the buttons.
  GameObject* popups = kit.ScreenCanvas("Menu Popup Canvas", 10);
  // The panel must come before the MenuManager object, so its close button can only be connected
  // further down, once there is a menu to call.
  SettingsPanelParts settings = BuildSettingsPanel(kit, popups, "Settings Panel", "Close Settings Button");

  GameObject* managerObject = scene.Create("Menu Manager");
  auto* sfx = managerObject->AddComponent<AudioSource>();
  // The source gets no clip here and must stay silent at start. It shares the menu's object, and
  // no field of the menu is set to it, so keep the two components together.
  sfx->playOnAwake = false;
  // Without an audio system the source simply stays outside the SFX group.
  if (AudioSystem* audio = AudioSystem::Current()) sfx->outputAudioMixerGroup = audio->Group("SFX");
  auto* menu = managerObject->AddComponent<MenuManager>();
  menu->hoverSound = Resources::LoadAudioClip("Audio/hover");
  menu->clickSound = Resources::LoadAudioClip("Audio/click");
  menu->settingsPanel = settings.panel;
  menu->storePageUrl = kStorePageUrl;

  // The main buttons in a column from New Game down: without a saved game the load button is hidden
  // and the ones below it move up.
  GameObject* column = kit.Panel(canvas, "Menu Buttons", {anchor::Center, {0, 205}, {460, 500}}, {0, 0, 0, 0});
  column->GetComponent<Image>()->raycastTarget = false;
  // With the pivot at the top, the offset of 205 fixes the column's upper edge, and a change of
  // height moves only the lower one. Four rows of 110 with three gaps of 20 make 500; with the
  // load button hidden the height is 370 and New Game stays where it was.
  column->GetComponent<RectTransform>()->pivot = anchor::Top;
  auto* rows = column->AddComponent<VerticalLayoutGroup>();
  rows->spacing = 20.f;
  rows->fitHeightToContent = true;
  // The position is left empty because the layout group places the rows; only the size counts.
  const Placement row{anchor::Top, {}, {460, 110}};
  MenuButton(kit, column, menu, "New Game Button", ShownText{"新游戏", "New Game"}, row, &MenuManager::NewGame);
  Button* load = MenuButton(kit, column, menu, "Load Game Button", ShownText{"继续游戏", "Continue"}, row, &MenuManager::LoadGame);
  menu->loadGameButton = load->gameObject();
  // The offer's button goes on the canvas, not in the column, so it takes no row and the layout
  // never moves it.
  AddRestoreSaveOffer(scene, kit, canvas, menu);
  MenuButton(kit, column, menu, "Settings Button", ShownText{"设置", "Settings"}, row, &MenuManager::OpenSettingsPanel);
  MenuButton(kit, column, menu, "Quit Button", ShownText{"退出", "Quit"}, row, &MenuManager::QuitGame);
  // The store page plays no click.
  Button* store = kit.MakeButton(canvas, "Store Page Button", ShownText{"加入愿望单", "Add to Wishlist"},
                                 {anchor::BottomRight, {-40, 40}, {360, 100}},
                                 palette::ButtonDark);
  store->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  store->onClick.Add([menu] { menu->Wishlist(); });
  store->gameObject()->AddComponent<HoverRelay>()->onEnter = [menu] { menu->OnHover(); };
  settings.closeButton->onClick.Add([menu] { menu->CloseSettingsPanel(); });
  menu->newGameConfirmation = BuildNewGameConfirmation(kit, popups, *menu);
  AddSeedEntryToMenu(kit, canvas, popups, menu);

  // No click handler is added to these three buttons here; they are only handed to the Button3
  // component.
  auto* info = scene.Create("Publisher Buttons")->AddComponent<Button3>();
  // At a width of 240, left edges at 40, 300 and 560 leave gaps of 20.
  const glm::vec2 small{240, 80};
  info->privacyButton =
      kit.MakeButton(canvas, "Privacy Button", ShownText{"隐私政策", "Privacy Policy"},
                     {anchor::BottomLeft, {40, 40}, small}, palette::ButtonDark, 30.f);
  info->contactButton =
      kit.MakeButton(canvas, "Contact Button", ShownText{"联系客服", "Contact Us"},
                     {anchor::BottomLeft, {300, 40}, small}, palette::ButtonDark, 30.f);
  info->wonderfulButton =
      kit.MakeButton(canvas, "More Games Button", ShownText{"更多游戏", "More Games"},
                     {anchor::BottomLeft, {560, 40}, small}, palette::ButtonDark, 30.f);
  for (Button* b : {info->privacyButton.Get(), info->contactButton.Get(), info->wonderfulButton.Get()})
    b->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  AddStoreTroubleNotice(scene, kit, popups);
}

}  // namespace cb

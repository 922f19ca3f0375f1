/*
 * Builds three pieces of interface about the state of the save: a blocking panel for an unreadable
 * one, a banner for failed writing, and a menu button that puts the previous save back. Each
 * function follows the same pattern: it creates a component on a scene object of its own, builds
 * the widgets, connects their clicks, hands the component what it has to show, and leaves the
 * widgets inactive. Because the component does not sit on the widgets it controls, hiding them
 * does not switch it off.
 */
#include "content/scenes/save_notices.h"

#include "content/scenes/hover_relay.h"
#include "content/scenes/ui_kit.h"
#include "game/menus/menu_manager.h"
#include "game/persistence/damaged_save_notice.h"
#include "game/persistence/restore_save_offer.h"
#include "game/persistence/store_trouble_notice.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {

void AddDamagedSaveNotice(Scene& scene, UiKit& kit, GameObject* popups) {
  auto* notice = scene.Create("Damaged Save Notice")->AddComponent<DamagedSaveNotice>();
  GameObject* panel = kit.Overlay(popups, "Damaged Save Panel", {0.f, 0.f, 0.f, 0.6f}, true);
  GameObject* card = kit.Panel(panel, "Damaged Save Card", {anchor::Center, {0, 0}, {980, 660}}, palette::Panel);
  kit.Label(card, "Damaged Save Title", ShownText{"存档已损坏", "The save is damaged"}, {anchor::Top, {0, -40}, {900, 90}},
            60.f);
  // One sentence a line, so no line ends inside a word on a phone's narrow card.
  auto body = [&](const char* name, const ShownText& text) {
    // Both bodies are built in the same rectangle, so only one may be active at a time or their
    // lines would overlap. The object is returned instead of the label so that the notice can
    // switch it as a whole.
    return kit.Label(card, name, text, {anchor::Center, {0, 75}, {900, 240}}, 40.f)->gameObject();
  };
  notice->withBackupText =
      body("Damaged Save Text",
           ShownText{"这个存档无法读取。\n损坏的存档已另外保存，不会被覆盖。\n你可以回到上一个完好的存档，或者重新开始。",
                     "This save cannot be read.\nThe damaged copy is kept aside and will not be overwritten.\n"
                     "You can go back to the last good save, or start fresh."});
  notice->withoutBackupText =
      body("Damaged Save No Backup Text",
           ShownText{"这个存档无法读取，也没有更早的完好存档。\n损坏的存档已另外保存，不会被覆盖。",
                     "This save cannot be read, and there is no earlier good save.\nThe damaged copy is kept aside "
                     "and will not be overwritten."});
  // On the 660-unit card this button spans 170 to 270 from the bottom and the one below it 40 to
  // 140, while the body text ends at 285, so a taller text or button needs the others moved.
  Button* restore = kit.MakeButton(card, "Restore Last Good Save Button",
                                   ShownText{"回到上一个完好的存档", "Go back to the last good save"},
                                   {anchor::Bottom, {0, 170}, {760, 100}}, palette::Button, 40.f);
  Button* fresh = kit.MakeButton(card, "Start Fresh Button",
                                 ShownText{"重新开始（保留损坏的副本）", "Start fresh, keeping the damaged copy"},
                                 {anchor::Bottom, {0, 40}, {760, 100}}, palette::ButtonDark, 40.f);
  fresh->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  restore->onClick.Add([notice] { notice->GoBackToLastGoodSave(); });
  fresh->onClick.Add([notice] { notice->StartFresh(); });
  notice->panel = panel;
  // The notice gets the restore button separately from the panel, so the button can be hidden on
  // its own; Start Fresh is not handed over.
  notice->restoreButton = restore->gameObject();
  panel->SetActive(false);
}

// The rows fill the 260-unit banner closely: the title takes 10 to 75 from the top, the text 80 to
// 180, and the button, 68 tall and 12 above the bottom, begins at 180. A longer text needs a
// taller banner.
void AddStoreTroubleNotice(Scene& scene, UiKit& kit, GameObject* popups) {
  auto* notice = scene.Create("Store Trouble Notice")->AddComponent<StoreTroubleNotice>();
  // A banner, not a wall: the game goes on while it shows.
  GameObject* panel = kit.Panel(popups, "Store Trouble Panel", {anchor::Top, {0, -10}, {1100, 260}}, palette::Panel);
  kit.Label(panel, "Store Trouble Title", ShownText{"进度没有被保存", "Progress is not being kept"},
            {anchor::Top, {0, -10}, {1040, 65}}, 46.f);
  kit.Label(panel, "Store Trouble Text",
            ShownText{"存档文件现在无法写入。\n游戏可以继续，但现在关闭游戏会丢失这段时间的进度。",
                      "The save file cannot be written right now.\nYou can play on, but closing the game now loses "
                      "the progress made since."},
            {anchor::Top, {0, -80}, {1040, 100}}, 36.f);
  Button* ok = kit.MakeButton(panel, "Store Trouble OK Button", ShownText{"知道了", "OK"},
                              {anchor::Bottom, {0, 12}, {260, 68}}, palette::Button, 34.f);
  ok->onClick.Add([notice] { notice->Dismiss(); });
  notice->panel = panel;
  panel->SetActive(false);
}

// Needs a menu that already exists, since the callbacks use it unchecked. The button spans 250 to
// 710 right of the centre and 75 above to 35 below it, level with the load row and 20 units from
// the column's right edge at 230; moving or resizing the column's rows means changing these
// numbers too.
void AddRestoreSaveOffer(Scene& scene, UiKit& kit, GameObject* canvas, MenuManager* menu) {
  auto* offer = scene.Create("Restore Save Offer")->AddComponent<RestoreSaveOffer>();
  // Right of the load button, its left edge in line with the seed button's above it.
  Button* button = kit.MakeButton(canvas, "Restore Save Button", ShownText{"恢复上一个存档", "Restore the previous save"},
                                  {anchor::Center, {480, 20}, {460, 110}}, palette::ButtonDark);
  button->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  button->onClick.Add([offer, menu] {
    // The game loads only when the previous save was really put back; otherwise the click leaves
    // the player in the menu.
    if (offer->PutBackPreviousSave()) menu->LoadGame();
  });
  button->gameObject()->AddComponent<HoverRelay>()->onEnter = [menu] { menu->OnHover(); };
  offer->button = button->gameObject();
  button->gameObject()->SetActive(false);
}

}  // namespace cb

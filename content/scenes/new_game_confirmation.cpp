/*
 * Builds the question that stands between the New Game button and the loss of the current save.
 * Both answers go straight to the MenuManager, which gets the hidden root back from its caller and
 * decides when to show it; nothing here touches the save or closes the panel.
 */
#include "content/scenes/new_game_confirmation.h"

#include "content/scenes/hover_relay.h"
#include "content/scenes/ui_kit.h"
#include "game/menus/menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {

GameObject* BuildNewGameConfirmation(UiKit& kit, GameObject* canvas, MenuManager& menu) {
  // Over the whole menu, so nothing else can be pressed while the question stands.
  GameObject* shade = kit.Overlay(canvas, "New Game Confirmation", {0.f, 0.f, 0.f, 0.55f}, true);
  GameObject* box = kit.Panel(shade, "New Game Confirmation Box", {anchor::Center, {0, 0}, {900, 420}}, palette::Panel);
  kit.Label(box, "New Game Confirmation Text",
            ShownText{"开始新游戏?\n当前的存档会被删除, 设置会保留.",
                      "Start a new game?\nYour saved game will be deleted; your settings stay."},
            {anchor::Top, {0, -40}, {820, 200}}, 40.f);
  // The handlers run long after this function has returned, so they hold a copied pointer, and the
  // menu must outlive both buttons.
  MenuManager* target = &menu;
  // Offsets of 210 either side of the centre with widths of 360 leave 60 units between the two
  // buttons.
  Button* confirm = kit.MakeButton(box, "Confirm New Game Button", ShownText{"开始新游戏", "Start New Game"},
                                   {anchor::Bottom, {-210, 50}, {360, 110}});
  confirm->onClick.Add([target] { target->ConfirmNewGame(); });
  Button* cancel = kit.MakeButton(box, "Cancel New Game Button", ShownText{"取消", "Cancel"},
                                  {anchor::Bottom, {210, 50}, {360, 110}}, palette::ButtonDark);
  cancel->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  cancel->onClick.Add([target] { target->CancelNewGame(); });
  for (Button* b : {confirm, cancel})
    b->gameObject()->AddComponent<HoverRelay>()->onEnter = [target] { target->OnHover(); };
  shade->SetActive(false);
  return shade;
}

}  // namespace cb

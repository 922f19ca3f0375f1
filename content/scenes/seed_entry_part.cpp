// The menu's new game from a typed seed: a button beside "new game" and the pad it opens.
#include <string>

#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/chronicle/seed_entry.h"
#include "game/menus/menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace cb {

// The pad goes under popups and the button that opens it under canvas. Both work on the one
// SeedEntry, which the click handlers hold as a plain pointer, so it has to live as long as the
// buttons do.
void AddSeedEntryToMenu(UiKit& kit, GameObject* canvas, GameObject* popups, MenuManager* menu) {
  GameObject* panel = kit.Overlay(popups, "Seed Panel", {0.f, 0.f, 0.f, 0.6f}, true);
  GameObject* card = kit.Panel(panel, "Seed Card", {anchor::Center, {0, 0}, {700, 900}}, palette::Panel);
  kit.Label(card, "Seed Title", ShownText{"输入种子", "Type a seed"}, {anchor::Top, {0, -30}, {640, 80}}, 52.f);
  GameObject* box = kit.Panel(card, "Seed Display Box", {anchor::Top, {0, -130}, {560, 110}}, {0.08f, 0.06f, 0.04f, 1.f});
  Text* display = kit.Label(box, "Seed Display", "", {anchor::Center, {0, 0}, {540, 100}}, 60.f);

  auto* entry = panel->AddComponent<SeedEntry>();
  entry->display = display;
  const glm::vec2 key{180, 100};
  // Columns 0, 1 and 2 land at x -200, 0 and 200, and row 3 at y -630. Keys of 180 by 100 on steps
  // of 200 and 120 leave 20 units between neighbours both ways.
  auto at = [](int column, int row) { return Placement{anchor::Top, {(column - 1) * 200.f, -270.f - row * 120.f}, {180, 100}}; };
  for (int digit = 0; digit <= 9; ++digit) {
    // Digits 1 to 9 fill three rows from the top: 5 gives 4 % 3 and 4 / 3, the middle of the
    // second row. Zero is set apart because its remainder would be column -1; it goes under the 8.
    const int column = digit == 0 ? 1 : (digit - 1) % 3;
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    Button* b = kit.MakeButton(card, "Seed Digit " + std::to_string(digit), std::to_string(digit), at(column, row),
                               palette::Button, 48.f);
    b->onClick.Add([entry, digit] { entry->Type(digit); });
  }
  Placement erasePlace = at(0, 3);
  erasePlace.size = key;
  Button* erase = kit.MakeButton(card, "Seed Erase Button", ShownText{"删除", "Erase"}, erasePlace, palette::ButtonDark, 36.f);
  // MakeButton writes captions in dark ink, hard to read on the dark button colour, so the label
  // is recoloured. The caption is not empty, so the label is there to find.
  erase->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  erase->onClick.Add([entry] { entry->Erase(); });
  Button* cancel = kit.MakeButton(card, "Seed Cancel Button", ShownText{"取消", "Cancel"},
                                  {anchor::Bottom, {-150, 30}, {260, 100}}, palette::ButtonDark);
  cancel->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  cancel->onClick.Add([entry] { entry->Close(); });
  Button* start = kit.MakeButton(card, "Seed Start Button", ShownText{"开始", "Start"}, {anchor::Bottom, {150, 30}, {260, 100}});
  start->onClick.Add([entry] { entry->Start(); });
  entry->startButton = start;
  entry->startNewGame = [menu] { menu->NewGame(); };
  // Hidden once it is wired; the button made next sits outside the panel, so hiding the pad does
  // not hide the way in.
  panel->SetActive(false);

  Button* open = kit.MakeButton(canvas, "Seed Game Button", ShownText{"种子开局", "From a seed"},
                                {anchor::Center, {390, 150}, {280, 110}}, palette::ButtonDark, 34.f);
  open->gameObject()->GetComponentInChildren<Text>()->color = palette::Ink;
  open->onClick.Add([entry] { entry->Open(); });
}

}  // namespace cb

// The game scene's tutorials, taught in order and one at a time in the tutorial slot: dragging a
// villager to work, the daily meal, the speed button, selling in the volcano, then the shop. Each
// keeps its own rule for when it is done; the sequence only shows the first one not done yet, and
// none while a screen of the popup canvas (the meal, game over, the pause menus) is up.
#include "content/scenes/scene_builders.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/tutorial_sequence.h"
#include "game/shop/get_new_item.h"
#include "platform/core/scene.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"

namespace cb {
namespace {

GetNewItem* FindShop(const Scene& scene) {
  for (const auto& object : scene.Objects())
    if (auto* shop = object->GetComponent<GetNewItem>()) return shop;
  return nullptr;
}

}  // namespace

void AddTutorialsToCityBuilder(CityBuilderParts& parts) {
  auto* sequence = parts.scene.Create("Tutorial Sequence")->AddComponent<TutorialSequence>();
  sequence->modalScreens = parts.popups;
  Ref<GameManager> manager(parts.manager);
  sequence->Add(parts.ui.dragTutorial, [manager] { return !manager || manager->finishedDragTutorial; });
  sequence->Add(parts.ui.eatTutorial, [manager] { return !manager || manager->finishedEatTutorial; });
  sequence->Add(parts.ui.speedTutorial, [manager] { return !manager || manager->finishedSpeedTutorial; });
  sequence->Add(parts.ui.saleTutorial, [] { return PlayerPrefs::GetInt("FinishedSaleTutorial", 0) == 1; });
  if (GetNewItem* found = FindShop(parts.scene)) {
    Ref<GetNewItem> shop(found);
    sequence->Add(found->blueprintTutorial.Get(), [shop] { return !shop || shop->finishedBlueprintTutorial; });
  }
  if (Button* next = parts.ui.tutorialNextButton) {
    sequence->setAsideButton = next->gameObject();
    Ref<TutorialSequence> self(sequence);
    next->onClick.Add([self] {
      if (self) self->SetAsideCurrent();
    });
  }
}

}  // namespace cb

// Every button of the game scene plays the hover sound when the pointer comes onto it. Bound once
// the whole scene is built, so buttons added by any part get it; a button already bound to a hover
// sound of its own (the pause menu's) keeps it.
#include "content/scenes/hover_relay.h"
#include "content/scenes/scene_builders.h"
#include "game/settlement/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace cb {

void BindHoverSoundToButtons(Scene& scene, GameManager* manager) {
  if (!manager) return;
  for (const auto& object : scene.Objects()) {
    if (!object->GetComponent<Button>() || object->GetComponent<HoverRelay>()) continue;
    object->AddComponent<HoverRelay>()->onEnter = [manager] { manager->OnHover(); };
  }
}

}  // namespace cb

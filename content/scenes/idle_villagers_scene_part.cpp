// The idle villagers in the game scene: a mark over each villager with nothing to do, and the top
// bar's button that counts them and takes the camera to them in turn.
#include "content/scenes/scene_builders.h"
#include "game/presentation/billboard.h"
#include "game/presentation/idle_villagers.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"

namespace cb {
namespace {

// A small bubble with "zz" that hangs over the villager, turned to the camera.
GameObject* IdleMarkTemplate(App& app) {
  GameObject* root = CreateWorldCanvasTemplate(app, IdleVillagers::kMarkName, nullptr, {0.55f, 0.55f}, 5);
  root->AddComponent<Billboard>()->alwaysUpdate = true;
  GameObject* bubble = app.CreateTemplate("Idle Bubble", root);
  bubble->AddComponent<RectTransform>()->Stretch();
  auto* image = bubble->AddComponent<Image>();
  image->sprite = "idle_mark";
  image->color = {1.f, 0.96f, 0.78f, 1.f};
  image->raycastTarget = false;
  return root;
}

}  // namespace

void AddIdleVillagersToCityBuilder(CityBuilderParts& parts) {
  auto* idle = parts.scene.Create("Idle Villagers")->AddComponent<IdleVillagers>();
  idle->countText = parts.ui.idleCountText;
  idle->markTemplate = IdleMarkTemplate(App::Current());
  if (Button* button = parts.ui.idleButton) {
    Ref<IdleVillagers> self(idle);
    button->onClick.Add([self] {
      if (self) self->FocusNext();
    });
  }
}

}  // namespace cb

#include "game/crafting/progress_bar_template.h"

#include "game/presentation/billboard.h"
#include "platform/core/game_object.h"
#include "platform/ui/world_canvas.h"

namespace cb {

GameObject* CreateProgressBarTemplate(App& app, const std::string& name) {
  GameObject* root = CreateWorldCanvasTemplate(app, name, nullptr, {1.5f, 0.25f});
  // Turned once as it starts, the way the camera looks: a bar turned to look at the camera shows
  // its back, and its fill would grow from the right.
  root->AddComponent<Billboard>();
  AddWorldBar(app, *root, {0.35f, 0.8f, 0.3f, 1.0f});
  return root;
}

}  // namespace cb

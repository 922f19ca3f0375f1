#include "game/crafting/progress_bar_template.h"

#include "game/presentation/billboard.h"
#include "platform/core/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cb {

GameObject* CreateProgressBarTemplate(App& app, const std::string& name) {
  GameObject* root = app.CreateTemplate(name);
  root->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  root->AddComponent<RectTransform>()->sizeDelta = {1.5f, 0.25f};
  // Turned once as it starts, the way the camera looks: a bar turned to look at the camera shows
  // its back, and its fill would grow from the right.
  root->AddComponent<Billboard>();

  GameObject* bar = app.CreateTemplate("Slider", root);
  bar->AddComponent<RectTransform>()->Stretch();
  auto* background = bar->AddComponent<Image>();
  background->color = {0.15f, 0.15f, 0.15f, 0.8f};
  background->raycastTarget = false;

  GameObject* fillArea = app.CreateTemplate("Fill Area", bar);
  fillArea->AddComponent<RectTransform>()->Stretch();
  GameObject* fill = app.CreateTemplate("Fill", fillArea);
  fill->AddComponent<RectTransform>()->Stretch();
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->color = {0.35f, 0.8f, 0.3f, 1.0f};
  fillImage->raycastTarget = false;

  auto* slider = bar->AddComponent<Slider>();
  slider->fillRectPath = "Fill Area/Fill";
  slider->interactable = false;  // shows progress; the player does not drag it
  return root;
}

}  // namespace cb

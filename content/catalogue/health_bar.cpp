#include "content/catalogue/health_bar.h"

#include "game/presentation/billboard.h"
#include "platform/core/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace cb {

GameObject* AddHealthBar(App& app, GameObject& creature, float height, int fullHealth) {
  GameObject* root = app.CreateTemplate("Health Bar", &creature);
  root->transform().SetLocalPosition({0.f, height, 0.f});
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = 4;  // under the name label
  root->AddComponent<RectTransform>()->sizeDelta = {1.2f, 0.16f};
  // The creature turns as it walks, fights and tumbles; its bar keeps facing the camera.
  root->AddComponent<Billboard>()->alwaysUpdate = true;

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
  fillImage->color = {0.85f, 0.2f, 0.2f, 1.f};
  fillImage->raycastTarget = false;

  auto* slider = bar->AddComponent<Slider>();
  slider->fillRectPath = "Fill Area/Fill";
  slider->interactable = false;  // shows health; the player does not drag it
  slider->SetMinValue(0.f);
  slider->SetMaxValue(static_cast<float>(fullHealth > 0 ? fullHealth : 1));
  slider->SetValue(slider->maxValue());
  return root;
}

}  // namespace cb

#include "content/catalogue/health_bar.h"

#include "game/creatures/health_bar_reveal.h"
#include "game/presentation/billboard.h"
#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/world_canvas.h"

namespace cb {

GameObject* AddHealthBar(App& app, GameObject& creature, float height, int fullHealth) {
  GameObject* root = CreateWorldCanvasTemplate(app, "Health Bar", &creature, {1.2f, 0.16f}, 4);  // under the name label
  root->transform().SetLocalPosition({0.f, height, 0.f});
  // The creature turns as it walks, fights and tumbles; its bar keeps facing the camera.
  root->AddComponent<Billboard>()->alwaysUpdate = true;
  Slider* slider = AddWorldBar(app, *root, {0.85f, 0.2f, 0.2f, 1.f});
  slider->SetMinValue(0.f);
  slider->SetMaxValue(static_cast<float>(fullHealth > 0 ? fullHealth : 1));
  slider->SetValue(slider->maxValue());
  // Hidden until its creature is hurt, fighting, carried or hovered (health_bar_reveal.h).
  root->SetActive(false);
  creature.AddComponent<HealthBarReveal>()->bar = root;
  return root;
}

}  // namespace cb

/*
 * Builds world-space interface trees out of template objects. A caller makes the canvas first and
 * then hangs a bar or a label under it; both stretch over their parent, so the size given to the
 * canvas is what sizes them. The Slider or Text returned is the caller's handle for further
 * changes.
 */
#include "platform/ui/world_canvas.h"

#include "platform/core/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cb {

GameObject* CreateWorldCanvasTemplate(App& app, const std::string& name, GameObject* parent, glm::vec2 size,
                                      int sortingOrder) {
  GameObject* root = app.CreateTemplate(name, parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = sortingOrder;
  root->AddComponent<RectTransform>()->sizeDelta = size;
  return root;
}

Slider* AddWorldBar(App& app, GameObject& canvas, glm::vec4 fillColor) {
  // Bar, fill area and fill are nested, each stretched over the one above.
  GameObject* bar = app.CreateTemplate("Slider", &canvas);
  bar->AddComponent<RectTransform>()->Stretch();
  auto* track = bar->AddComponent<Image>();
  track->color = {0.15f, 0.15f, 0.15f, 0.8f};
  track->raycastTarget = false;
  GameObject* fillArea = app.CreateTemplate("Fill Area", bar);
  fillArea->AddComponent<RectTransform>()->Stretch();
  GameObject* fill = app.CreateTemplate("Fill", fillArea);
  fill->AddComponent<RectTransform>()->Stretch();
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->color = fillColor;
  fillImage->raycastTarget = false;
  auto* slider = bar->AddComponent<Slider>();
  // Found by name: this path must match the names given to the two templates above.
  slider->fillRectPath = "Fill Area/Fill";
  slider->interactable = false;
  return slider;
}

Text* AddWorldLabel(App& app, GameObject& canvas, const std::string& name, const std::string& text, float fontSize) {
  GameObject* object = app.CreateTemplate(name, &canvas);
  object->AddComponent<RectTransform>()->Stretch();
  auto* label = object->AddComponent<Text>(text);
  label->fontSize = fontSize;
  return label;
}

}  // namespace cb

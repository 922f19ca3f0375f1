// The game scene's help with recipes: the preview panel that follows the pointer, and the count of
// recipes still unknown in the blueprint panel.
#include "content/content_service.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/crafting/recipe_preview_panel.h"
#include "game/goals/unknown_recipes_count.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {

// Above the board's interface, below the pause menus and the meal screen.
constexpr int kPreviewCanvasOrder = 8;

GameObject* FindIn(const Scene& scene, const std::string& name) {
  for (const auto& object : scene.Objects())
    if (object->name == name) return object.get();
  return nullptr;
}

void AddPreview(CityBuilderParts& parts, UiKit& kit) {
  GameObject* canvas = kit.ScreenCanvas("Recipe Preview Canvas", kPreviewCanvasOrder);
  GameObject* panel = kit.Panel(canvas, "Recipe Preview", {anchor::BottomLeft, {0, 0}, {RecipePreviewPanel::kMinWidth, 80}},
                                {0.1f, 0.08f, 0.06f, 0.86f});
  // It shows what is under the pointer: it must never take the pointer from the board.
  panel->GetComponent<Image>()->raycastTarget = false;
  Text* text = kit.Label(panel, "Recipe Preview Text", std::string(), {anchor::Center, {0, 0}, {100, 100}}, 28.f,
                         TextAnchor::MiddleLeft);
  auto* textRect = text->gameObject()->GetComponent<RectTransform>();
  textRect->Stretch();
  textRect->sizeDelta = {-2.f * RecipePreviewPanel::kPadding, -2.f * RecipePreviewPanel::kPadding};
  auto* preview = parts.scene.Create("Recipe Preview Panel")->AddComponent<RecipePreviewPanel>();
  preview->panel = panel;
  preview->panelRect = panel->GetComponent<RectTransform>();
  preview->label = text;
  preview->canvas = canvas->GetComponent<Canvas>();
}

void AddUnknownCount(CityBuilderParts& parts, UiKit& kit) {
  GameObject* blueprintPanel = FindIn(parts.scene, "Blueprint Panel");
  if (!blueprintPanel || !parts.content || !parts.content->recipeBook()) return;
  Text* label = kit.Label(blueprintPanel, "Unknown Recipes Text", std::string(), {anchor::Bottom, {0, 14}, {900, 44}}, 30.f);
  auto* count = label->gameObject()->AddComponent<UnknownRecipesCount>();
  count->label = label;
  count->recipeCount = static_cast<int>(parts.content->recipeBook()->recipes.size());
}

}  // namespace

void AddRecipeHelpToCityBuilder(CityBuilderParts& parts) {
  UiKit kit(parts.scene);
  AddPreview(parts, kit);
  AddUnknownCount(parts, kit);
}

}  // namespace cb

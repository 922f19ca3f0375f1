#pragma once
// Teaches recipes by playing. While a piece is carried, a small panel by the pointer tells what a
// drop there would start (results, time, what is used up) or, for a pile that is part of a known
// recipe, what that recipe still needs; over a piece with nothing carried it lists the known recipes
// the piece takes part in. Nothing to tell, no panel. The panel is as wide as its text and never
// covers the carried piece (recipe_preview_layout.h).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "game/crafting/recipe_preview_layout.h"
#include "platform/core/ref.h"

namespace cb {

class Canvas;
class GameObject;
class RectTransform;
class Text;

// What the panel tells this frame, kept for the automation state.
struct RecipePreviewReport {
  struct Start {
    int recipeIndex = -1;
    std::vector<Ref<GameObject>> ingredients;
    std::vector<Ref<GameObject>> usedUp;  // destructible ingredients: each cycle takes one of their uses
  };
  std::string mode;        // "drop" while a piece is carried and a drop would do something, "hover", or ""
  Ref<GameObject> target;  // the piece aimed at (drop) or under the pointer (hover); may be empty
  std::vector<Start> starts;
  std::vector<std::pair<int, std::vector<std::pair<int, int>>>> missing;  // recipe, (kind, how many more)
  std::vector<int> recipes;  // hover: known recipes with the piece
  std::string text;
};

class RecipePreviewPanel : public Behaviour<RecipePreviewPanel> {
 public:
  static constexpr float kPointerGap = 28.f;  // canvas units between the pointer and the panel
  static constexpr float kMinWidth = 240.f;
  static constexpr float kMaxWidth = 760.f;
  static constexpr float kMaxWindowShare = 0.45f;  // of the window's width, on a narrow one
  static constexpr float kPadding = 14.f;

  static inline Ref<RecipePreviewPanel> Instance;

  Ref<GameObject> panel;
  Ref<RectTransform> panelRect;  // placed by the pointer; its pivot is the corner nearest it
  Ref<Text> label;
  Ref<Canvas> canvas;

  const RecipePreviewReport& report() const { return report_; }

  void OnCreate() override;
  void OnRemove() override;
  // After the frame's drags have moved the carried piece.
  void OnLateUpdate() override;

 private:
  void Show(const std::string& text, const std::optional<CanvasBox>& carried = std::nullopt);
  RecipePreviewReport report_;
};

}  // namespace cb

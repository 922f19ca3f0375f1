#include "game/crafting/recipe_preview_panel.h"

#include <algorithm>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/physics/board_pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

bool Known(int recipe) { return IsBlueprintDiscovered(recipe); }

RecipePreviewReport::Start Reported(const PreviewStart& start) {
  RecipePreviewReport::Start s{start.recipeIndex, {}, {}};
  for (Element* e : start.ingredients) {
    s.ingredients.emplace_back(e->gameObject());
    if (e->isDestructable) s.usedUp.emplace_back(e->gameObject());
  }
  return s;
}

}  // namespace

void RecipePreviewPanel::OnCreate() {
  Instance = this;
  if (GameObject* p = panel.Get()) p->SetActive(false);
}

void RecipePreviewPanel::OnRemove() {
  if (Instance.Get() == this) Instance.Reset();
}

void RecipePreviewPanel::OnLateUpdate() {
  report_ = {};
  const ElementCombiner* combiner = ElementCombiner::Instance.Get();
  if (!combiner || !combiner->recipeBook) return Show("");
  const RecipeBook& book = *combiner->recipeBook;
  const ShownNameOf name = [&book](int kind, int count) { return book.ShownName(kind, count); };

  if (DraggableObject* carried = DraggableObject::Carried()) {
    Element* element = carried->element.Get();
    if (!element) return Show("");
    const DropAim aim = carried->CurrentAim();
    const DropPreview preview = combiner->PreviewDropAt(*element, aim.centre, DraggableObject::kDropRadius);
    if (preview.Empty()) return Show("");
    report_.mode = "drop";
    report_.target = aim.target;
    for (const PreviewStart& start : preview.starts) report_.starts.push_back(Reported(start));
    for (const PreviewMissing& m : preview.missing) report_.missing.emplace_back(m.recipeIndex, m.needs);
    return Show(DescribePreview(book, preview, name));
  }

  const BoardPointer* pointer = App::Current().Service<BoardPointer>();
  GameObject* hovered = pointer ? pointer->Hovered() : nullptr;
  const Element* element = hovered ? hovered->GetComponent<Element>() : nullptr;
  if (!element) return Show("");
  report_.recipes = KnownRecipesWith(book, element->elementIndex, Known);
  if (report_.recipes.empty()) return Show("");
  report_.mode = "hover";
  report_.target = hovered;
  Show(DescribeRecipes(book, report_.recipes, name));
}

void RecipePreviewPanel::Show(const std::string& text) {
  report_.text = text;
  GameObject* p = panel.Get();
  if (!p) return;
  if (text.empty()) {
    if (p->activeSelf()) p->SetActive(false);
    return;
  }
  if (Text* l = label.Get()) l->SetText(text);
  p->SetActive(true);
  RectTransform* rect = panelRect.Get();
  const Canvas* c = canvas.Get();
  if (!rect || !c) return;
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  const glm::vec2 size{kWidth, kPadding * 2.f + kLineHeight * static_cast<float>(lines)};
  // Screen pixels (top-left origin) to canvas units from the bottom-left corner.
  const float scale = c->ScaleFactor();
  const glm::vec2 pointer = Input::mousePosition();
  const glm::vec2 at{pointer.x / scale, (static_cast<float>(Screen::height) - pointer.y) / scale};
  const glm::vec2 room = c->Size();
  // Below and right of the pointer, flipped to the other side near the screen's edges.
  const bool left = at.x + kPointerGap + size.x > room.x;
  const bool above = at.y - kPointerGap - size.y < 0.f;
  rect->anchorMin = rect->anchorMax = glm::vec2(0.f);
  rect->pivot = {left ? 1.f : 0.f, above ? 0.f : 1.f};
  rect->sizeDelta = size;
  rect->anchoredPosition = at + glm::vec2(left ? -kPointerGap : kPointerGap, above ? kPointerGap : -kPointerGap);
}

}  // namespace cb

/*
 * Each late update clears the report, fills it for the carried or hovered element, and shows its
 * text in a panel by the pointer. A carried piece comes first: the combiner's preview at its aim
 * becomes the report's starts and missing lists, and the piece's screen box goes along so the
 * panel can keep off it. With nothing carried, the hovered element's known recipes are listed.
 * Every path ends in Show, which records the text, hides the panel when it is empty, and otherwise
 * sizes and places it with the layout functions.
 */
#include "game/crafting/recipe_preview_panel.h"

#include <cfloat>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/recipe_preview_layout.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/physics/board_pointer.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

bool Known(int recipe) { return IsBlueprintDiscovered(recipe); }

// A destructible ingredient appears in both lists, so usedUp is a subset of ingredients.
RecipePreviewReport::Start Reported(const PreviewStart& start) {
  RecipePreviewReport::Start s{start.recipeIndex, {}, {}};
  for (Element* e : start.ingredients) {
    s.ingredients.emplace_back(e->gameObject());
    if (e->isDestructable) s.usedUp.emplace_back(e->gameObject());
  }
  return s;
}

// The carried piece's collision shape as the screen shows it, in canvas units: what the panel must
// leave in view.
std::optional<CanvasBox> CanvasBoxOf(const DraggableObject& carried, float scale) {
  const Collider* collider = carried.cachedCollider.Get();
  const Camera* camera = Camera::main();
  // The scale divides below, so it must be positive. Without a box the panel is placed by the
  // pointer alone.
  if (!collider || !camera || scale <= 0.f) return std::nullopt;
  const ShapeDesc shape = collider->Shape();
  glm::vec3 half = shape.kind == ShapeKind::Box ? shape.size * 0.5f : glm::vec3(shape.radius);
  // The radius fills all three half extents first, then the long axis is replaced: radius 0.5,
  // height 2 and direction 1 give 0.5, 1, 0.5.
  if (shape.kind == ShapeKind::Capsule) half[shape.direction] = shape.height * 0.5f;
  const glm::mat4 world = collider->transform().LocalToWorld();
  // Starts inside out, so the first corner sets both lo and hi.
  CanvasBox box{glm::vec2(FLT_MAX), glm::vec2(-FLT_MAX)};
  // Bits 0, 1 and 2 pick the sign on x, y and z: corner 5 is +x, -y, +z. All eight are projected
  // because a turned piece can have any of them outermost on screen.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local = collider->center + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                         corner & 4 ? half.z : -half.z);
    const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(world * glm::vec4(local, 1.f)));
    // Flips y to count from the bottom: height 1080, screen y 270 and scale 1.5 give 540.
    const glm::vec2 at{screen.x / scale, (static_cast<float>(Screen::height) - screen.y) / scale};
    box.lo = glm::min(box.lo, at);
    box.hi = glm::max(box.hi, at);
  }
  return box;
}

}  // namespace

void RecipePreviewPanel::OnCreate() {
  Instance = this;
  if (GameObject* p = panel.Get()) p->SetActive(false);
}

void RecipePreviewPanel::OnRemove() {
  // Another panel may have taken the slot since, and its entry must survive this removal.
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
    // Leaves before the mode is set, so "drop" is reported only when there is something to tell.
    if (preview.Empty()) return Show("");
    report_.mode = "drop";
    report_.target = aim.target;
    for (const PreviewStart& start : preview.starts) report_.starts.push_back(Reported(start));
    for (const PreviewMissing& m : preview.missing) report_.missing.emplace_back(m.recipeIndex, m.needs);
    const Canvas* c = canvas.Get();
    return Show(DescribePreview(book, preview, name), c ? CanvasBoxOf(*carried, c->ScaleFactor()) : std::nullopt);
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

void RecipePreviewPanel::Show(const std::string& text, const std::optional<CanvasBox>& carried) {
  report_.text = text;
  GameObject* p = panel.Get();
  if (!p) return;
  if (text.empty()) {
    if (p->activeSelf()) p->SetActive(false);
    return;
  }
  Text* l = label.Get();
  if (l) l->SetText(text);
  p->SetActive(true);
  RectTransform* rect = panelRect.Get();
  const Canvas* c = canvas.Get();
  // The panel is already showing its new text here; it just keeps its former size and place.
  if (!rect || !c) return;
  const float scale = c->ScaleFactor();
  const glm::vec2 room = c->Size();
  PreviewMeasure measure;
  // The size its characters are drawn at: on a small window no text goes below the smallest size.
  if (l) measure.fontSize = l->DrawnPixelSize(scale) / scale;
  measure.padding = kPadding;
  measure.minWidth = kMinWidth;
  // A canvas 1200 units wide allows 540; from about 1689 units on, kMaxWidth is the limit.
  measure.maxWidth = std::min(kMaxWidth, room.x * kMaxWindowShare);
  const glm::vec2 size = RecipePreviewSize(text, measure);
  // Screen pixels (top-left origin) to canvas units from the bottom-left corner.
  const glm::vec2 pointer = Input::mousePosition();
  const glm::vec2 at{pointer.x / scale, (static_cast<float>(Screen::height) - pointer.y) / scale};
  // With anchors and pivot all at the bottom left, anchoredPosition is the panel's lower-left
  // corner measured from the canvas's, which is the point PlaceRecipePreview returns.
  rect->anchorMin = rect->anchorMax = glm::vec2(0.f);
  rect->pivot = glm::vec2(0.f);
  rect->sizeDelta = size;
  rect->anchoredPosition = PlaceRecipePreview(at, carried, size, room, kPointerGap);
}

}  // namespace cb

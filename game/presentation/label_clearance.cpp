#include "game/presentation/label_clearance.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/board/draggable_object.h"
#include "game/board/hover_label.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace cb {
namespace {

constexpr float kWideGlyph = 1.f;     // ems: Chinese characters and full-width signs
constexpr float kNarrowGlyph = 0.55f;  // ems: Latin letters, digits, spaces
constexpr int kMostLifts = 6;          // a stack of bars is climbed one bar at a time

struct ScreenBox {
  float x0, y0, x1, y1;  // pixels, y down
  bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  void Add(const ScreenBox& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

// The screen box of a world rectangle, or of its middle `share` of its width; nothing when a
// corner lies behind the camera.
std::optional<ScreenBox> OnScreen(const Camera& camera, const RectTransform& rect, float share = 1.f) {
  const std::array<glm::vec3, 4> c = rect.WorldCorners();  // left bottom, left top, right top, right bottom
  const float from = 0.5f - share / 2.f, to = 0.5f + share / 2.f;
  const std::array<glm::vec3, 4> kept = {c[0] + (c[3] - c[0]) * from, c[1] + (c[2] - c[1]) * from,
                                         c[0] + (c[3] - c[0]) * to, c[1] + (c[2] - c[1]) * to};
  std::optional<ScreenBox> box;
  for (const glm::vec3& corner : kept) {
    const glm::vec3 p = camera.WorldToScreenPoint(corner);
    if (p.z <= 0.f) return std::nullopt;
    const ScreenBox point{p.x, p.y, p.x, p.y};
    if (box) box->Add(point);
    else box = point;
  }
  return box;
}

// Where the label's lines of text are drawn: each line's rectangle narrowed to its text.
std::optional<ScreenBox> TextOnScreen(const Camera& camera, const GameObject& label) {
  std::optional<ScreenBox> box;
  for (const Text* line : label.GetComponentsInChildren<Text>()) {
    const RectTransform* rect = line->gameObject()->GetComponent<RectTransform>();
    if (!rect || line->text().empty()) continue;
    const glm::vec2 size = rect->LocalRect().size;
    if (size.x <= 0.f || size.y <= 0.f || line->fontSize <= 0.f) continue;
    // Drawn no smaller than the smallest text size: on a small window or far out, wider than its
    // font size says.
    const std::optional<ScreenBox> whole = OnScreen(camera, *rect);
    const float pixelsPerUnit = whole ? (whole->y1 - whole->y0) / size.y : 0.f;
    const float enlarged = pixelsPerUnit > 0.f ? line->DrawnPixelSize(pixelsPerUnit) / (line->fontSize * pixelsPerUnit) : 1.f;
    const float share = std::min(1.f, LabelClearance::EstimatedWidth(line->text(), line->fontSize) * enlarged / size.x);
    if (std::optional<ScreenBox> lineBox = OnScreen(camera, *rect, share)) {
      if (box) box->Add(*lineBox);
      else box = lineBox;
    }
  }
  return box;
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (; object; object = object->Parent())
    if (object == ancestor) return true;
  return false;
}

// Every world canvas on show but the label's own: the bars and marks over the board.
std::vector<ScreenBox> BarsOnScreen(const Camera& camera, const GameObject& label) {
  std::vector<ScreenBox> bars;
  for (const Canvas* canvas : App::Current().FindObjectsOfType<Canvas>()) {
    if (canvas->renderMode != RenderMode::WorldSpace || IsWithin(canvas->gameObject(), &label)) continue;
    const RectTransform* rect = canvas->gameObject()->GetComponent<RectTransform>();
    if (!rect) continue;
    if (std::optional<ScreenBox> box = OnScreen(camera, *rect)) bars.push_back(*box);
  }
  return bars;
}

// The interface's drawn graphics on the screen (its top strip, columns and buttons). A screen-filling
// backdrop (a panel open over the board) does not count: the board is not being looked at then.
std::vector<ScreenBox> InterfaceOnScreen() {
  std::vector<ScreenBox> panels;
  const float screenArea = static_cast<float>(Screen::width) * static_cast<float>(Screen::height);
  for (const Canvas* canvas : CanvasesInDrawOrder(false))
    for (const Graphic* graphic : GraphicsInDrawOrder(*canvas)) {
      if (graphic->EffectiveColor().a <= 0.05f) continue;
      const Rect r = graphic->ScreenRect();
      if (r.width <= 0.f || r.height <= 0.f || r.width * r.height > 0.5f * screenArea) continue;
      panels.push_back({r.x, r.y, r.xMax(), r.yMax()});
    }
  return panels;
}

}  // namespace

float LabelClearance::EstimatedWidth(const std::string& text, float fontSize) {
  float ems = 0.f;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    ems += byte >= 0xE0 ? kWideGlyph : kNarrowGlyph;
  }
  return ems * fontSize;
}

void LabelClearance::Restore() {
  if (GameObject* label = label_.Get()) label->transform().SetLocalPosition(baseLocal_);
  label_.Reset();
}

void LabelClearance::OnRemove() { Restore(); }

void LabelClearance::OnLateUpdate() {
  const DraggableObject* piece = HoverLabel::Shown();
  GameObject* label = piece ? piece->nameText.Get() : nullptr;
  if (label != label_.Get()) {
    Restore();
    if (label) {
      label_ = Ref<GameObject>(label);
      baseLocal_ = label->transform().LocalPosition();
    }
  }
  if (!label || !label->ActiveInHierarchy()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;

  label->transform().SetLocalPosition(baseLocal_);
  ClimbOverBars(*camera, *label);
  KeepClearOfInterface(*camera, *label);
}

void LabelClearance::ClimbOverBars(const Camera& camera, GameObject& label) {
  const std::vector<ScreenBox> bars = BarsOnScreen(camera, label);
  if (bars.empty()) return;

  // Screen pixels the label climbs per unit of its local height, at this camera and under this
  // piece's scale.
  Transform& t = label.transform();
  glm::vec3 local = t.LocalPosition();
  const glm::vec3 at = t.Position();
  t.SetLocalPosition(local + glm::vec3(0.f, 1.f, 0.f));
  const glm::vec3 above = t.Position();
  t.SetLocalPosition(local);
  const float pixelsPerUnit = camera.WorldToScreenPoint(at).y - camera.WorldToScreenPoint(above).y;
  if (pixelsPerUnit <= 0.f) return;
  for (int lift = 0; lift < kMostLifts; ++lift) {
    const std::optional<ScreenBox> text = TextOnScreen(camera, label);
    if (!text) return;
    float climb = 0.f;  // pixels up to clear the lowest bar the text covers
    for (const ScreenBox& bar : bars)
      if (text->Overlaps(bar)) climb = std::max(climb, text->y1 - bar.y0 + kGapPixels);
    if (climb <= 0.f) return;
    local.y += climb / pixelsPerUnit;
    t.SetLocalPosition(local);
  }
}

void LabelClearance::KeepClearOfInterface(const Camera& camera, GameObject& label) {
  const std::vector<ScreenBox> panels = InterfaceOnScreen();
  if (panels.empty()) return;
  Transform& t = label.transform();
  // Screen pixels per world unit along the screen's axes, where the label is.
  const glm::vec3 at = t.Position();
  const glm::vec3 right = camera.transform().Rotation() * glm::vec3(1.f, 0.f, 0.f);
  const glm::vec3 up = camera.transform().Rotation() * glm::vec3(0.f, 1.f, 0.f);
  const glm::vec3 origin = camera.WorldToScreenPoint(at);
  const float acrossPerUnit = camera.WorldToScreenPoint(at + right).x - origin.x;
  const float downPerUnit = origin.y - camera.WorldToScreenPoint(at + up).y;
  if (acrossPerUnit <= 0.f || downPerUnit <= 0.f) return;
  for (int move = 0; move < kMostLifts; ++move) {
    const std::optional<ScreenBox> text = TextOnScreen(camera, label);
    if (!text) return;
    // The shortest way out from under the first panel in the way that keeps the text on the
    // screen: below it, above it, or to a side. A label at the board's far edge may already poke
    // above the window; over the top strip is no way out then.
    const auto covering = std::find_if(panels.begin(), panels.end(), [&](const ScreenBox& p) { return text->Overlaps(p); });
    if (covering == panels.end()) return;
    const ScreenBox& p = *covering;
    const float width = static_cast<float>(Screen::width), height = static_cast<float>(Screen::height);
    struct Way {
      float pixels;
      glm::vec3 shift;
    };
    std::vector<Way> ways;
    const float down = p.y1 + kGapPixels - text->y0;
    const float toTop = text->y1 - (p.y0 - kGapPixels);
    const float toRight = p.x1 + kGapPixels - text->x0;
    const float toLeft = text->x1 - (p.x0 - kGapPixels);
    if (text->y1 + down <= height) ways.push_back({down, -up * (down / downPerUnit)});
    if (text->y0 - toTop >= 0.f) ways.push_back({toTop, up * (toTop / downPerUnit)});
    if (text->x1 + toRight <= width) ways.push_back({toRight, right * (toRight / acrossPerUnit)});
    if (text->x0 - toLeft >= 0.f) ways.push_back({toLeft, -right * (toLeft / acrossPerUnit)});
    if (ways.empty()) return;
    const Way& shortest = *std::min_element(ways.begin(), ways.end(), [](const Way& a, const Way& b) { return a.pixels < b.pixels; });
    t.SetPosition(t.Position() + shortest.shift);
  }
}

}  // namespace cb

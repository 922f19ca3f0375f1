#include "platform/sdl/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/idle_detector.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/ui_kind.h"
#include "platform/sdl/ui_fonts.h"
#include "platform/sdl/text_wrap.h"
#include "platform/sdl/ui_icons.h"

namespace cb {
namespace {

ImU32 ToImColor(glm::vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(glm::clamp(c.r, 0.f, 1.f), glm::clamp(c.g, 0.f, 1.f),
                                               glm::clamp(c.b, 0.f, 1.f), glm::clamp(c.a, 0.f, 1.f)));
}

bool Contains(std::string haystack, const char* needle) {
  std::transform(haystack.begin(), haystack.end(), haystack.begin(), [](unsigned char c) { return std::tolower(c); });
  return haystack.find(needle) != std::string::npos;
}

// `control` is the first Selectable on the graphic's object, the control whose look it is. Not a slider's: the
// graphic on a slider is its track, and a bar that only shows progress (not interactable) would
// come out as a washed-out "disabled" grey.
glm::vec4 Tinted(const Selectable* control, glm::vec4 color) {
  if (!control || !control->enabled() || (UiKindOf(*control) & kUiSlider)) return color;
  switch (control->CurrentSelectionState()) {
    case SelectionState::Highlighted:
      return glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.f), 0.18f), color.a);
    case SelectionState::Pressed:
      return glm::vec4(glm::vec3(color) * 0.78f, color.a);
    case SelectionState::Disabled:
      return glm::vec4(glm::mix(glm::vec3(color), glm::vec3(0.6f), 0.6f), color.a * 0.6f);
    default:
      return color;
  }
}

struct Frame {
  ImDrawList* draw = nullptr;
  float toImGui = 1.f;       // drawable pixels -> ImGui units
  float pixelsPerUnit = 1.f;  // canvas units -> drawable pixels
  bool worldSpace = false;
  WorldBarBatch* bars = nullptr;  // world canvases' plain rectangles go here when it can draw them
};

void FillRect(const Frame& f, ImVec2 a, ImVec2 b, ImU32 color, float rounding) {
  if (f.bars) {
    f.bars->Add(a.x, a.y, b.x, b.y, color, rounding);
  } else {
    f.draw->AddRectFilled(a, b, color, rounding);
  }
}

// Anything ImGui draws itself goes after the rectangles queued before it.
void FlushBars(const Frame& f) {
  if (f.bars) f.bars->Flush(*f.draw);
}

void PaintImage(const Frame& f, const Image& image, const Rect& r, glm::vec4 color) {
  if (color.a <= 0.003f || r.width <= 0.f || r.height <= 0.f) return;
  float s = f.toImGui;
  ImVec2 a(r.x * s, r.y * s), b(r.xMax() * s, r.yMax() * s);
  if (image.type == ImageType::Filled) b.x = a.x + (b.x - a.x) * glm::clamp(image.fillAmount, 0.f, 1.f);
  float w = b.x - a.x, h = b.y - a.y;
  if (w <= 0.f) return;
  ImU32 col = ToImColor(color);
  if (Contains(image.sprite, "knob") || Contains(image.sprite, "circle")) {
    FlushBars(f);
    f.draw->AddCircleFilled(ImVec2(a.x + w * 0.5f, a.y + h * 0.5f), std::min(w, h) * 0.5f, col, 24);
    return;
  }
  const float ink[4] = {color.r, color.g, color.b, color.a};
  if (IsIcon(image.sprite)) {
    FlushBars(f);
    PaintIcon(*f.draw, image.sprite, a, b, ink);
    return;
  }
  if (Contains(image.sprite, "check")) {
    FlushBars(f);
    PaintIcon(*f.draw, "check_mark", a, b, ink);
    return;
  }
  // Screen-filling backdrops stay square; panels, buttons and bars get soft corners.
  bool backdrop = r.width >= static_cast<float>(Screen::width) * 0.95f && r.height >= static_cast<float>(Screen::height) * 0.95f;
  float rounding = backdrop ? 0.f : std::min(std::min(w, h) * 0.35f, 10.f * f.pixelsPerUnit * s);
  if (f.worldSpace) {
    // Bars over the board keep a dark rim, so they read over grass, straw and water alike.
    const float rim = std::max(1.f, 1.5f * s);
    FillRect(f, ImVec2(a.x - rim, a.y - rim), ImVec2(b.x + rim, b.y + rim), ToImColor({0.05f, 0.04f, 0.03f, 0.7f * color.a}),
             rounding + rim);
  }
  FillRect(f, a, b, col, rounding);
  if (IsButtonFace(image.sprite)) {
    FlushBars(f);
    // The face takes the upper part of the button; its caption sits below.
    const float face[4] = {0.22f, 0.15f, 0.08f, color.a};
    float inset = h * 0.1f;
    PaintIcon(*f.draw, image.sprite, ImVec2(a.x, a.y + inset), ImVec2(b.x, a.y + h * 0.64f), face);
  }
}

void PaintText(const Frame& f, UiFonts& fonts, const Text& text, const Rect& r, glm::vec4 color) {
  const std::string& s = text.text();
  if (s.empty() || color.a <= 0.003f) return;
  if (text.fontSize <= 0.f) return;
  FlushBars(f);
  float size = text.DrawnPixelSize(f.pixelsPerUnit) * f.toImGui;
  // Baked at the drawable pixel size, not ImGui's units, so high-DPI text is sharp too.
  ImFont* font = fonts.FaceFor(s, size / f.toImGui);
  float k = f.toImGui;
  float left = r.x * k, top = r.y * k, width = r.width * k, height = r.height * k;
  // Wrap into lines that fit the label's width (or shrink a one-line text to it), then align each line.
  std::vector<std::string_view> lines;
  if (text.singleLine) {
    const float smallest = Text::kSmallestWindowPixels * std::max(Screen::dpiScale, 1.f) * k;
    size = SingleLineSize(size, font->CalcTextSizeA(size, FLT_MAX, 0.f, s.data(), s.data() + s.size()).x, width, smallest);
    lines.emplace_back(s);
  } else {
    float scale = size / font->FontSize;
    lines = WrapText(s, width, [font, scale](char32_t c) { return font->GetCharAdvance(static_cast<ImWchar>(c)) * scale; });
  }
  float lineHeight = size * 1.15f;
  float total = lineHeight * static_cast<float>(lines.size());
  int a = static_cast<int>(text.alignment);
  int column = a % 3, row = a / 3;
  float y = row == 0 ? top : row == 1 ? top + (height - total) * 0.5f : top + height - total;
  ImU32 col = ToImColor(color);
  // Labels over the board have no backdrop: an outline in the opposite shade keeps them readable
  // over grass, straw and water.
  const bool outlined = f.worldSpace;
  const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  const ImU32 rim = light > 0.5f ? ToImColor({0.04f, 0.03f, 0.02f, 0.9f * color.a}) : ToImColor({1.f, 1.f, 1.f, 0.85f * color.a});
  const float o = std::max(1.f, size * 0.07f);
  for (std::string_view line : lines) {
    const char* b = line.data();
    const char* e = b + line.size();
    float w = font->CalcTextSizeA(size, FLT_MAX, 0.f, b, e).x;
    float x = column == 0 ? left : column == 1 ? left + (width - w) * 0.5f : left + width - w;
    ImVec2 at(x, y + (lineHeight - size) * 0.5f);
    if (outlined)
      for (ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(-o, -o), ImVec2(o, -o),
                       ImVec2(-o, o), ImVec2(o, o)})
        f.draw->AddText(font, size, ImVec2(at.x + d.x, at.y + d.y), rim, b, e);
    f.draw->AddText(font, size, at, col, b, e);
    y += lineHeight;
  }
}

bool OffScreen(const Rect& r) {
  return r.xMax() < 0.f || r.yMax() < 0.f || r.x > static_cast<float>(Screen::width) ||
         r.y > static_cast<float>(Screen::height);
}

// Where a canvas-space rectangle lands in drawable pixels. World canvases: the bounds of its
// corners seen by the frame's camera (RectTransform::ScreenRectOf would look the camera up per call).
Rect ToScreen(const CanvasRect& r, const Frame& f, const glm::mat4& canvasToWorld, const Camera* camera) {
  if (!f.worldSpace) {
    float scale = f.pixelsPerUnit;
    return {r.min.x * scale, static_cast<float>(Screen::height) - r.max().y * scale, r.size.x * scale,
            r.size.y * scale};
  }
  glm::vec2 low(FLT_MAX), high(-FLT_MAX);
  for (glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)}) {
    glm::vec2 screen(camera->WorldToScreenPoint(glm::vec3(canvasToWorld * glm::vec4(corner, 0.f, 1.f))));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// One canvas drawn in a single walk down its tree, each object's rectangle and group alpha worked
// out once from its parent's. Asking RectTransform::RectOf and CanvasGroup::EffectiveAlpha per
// graphic climbs the same ancestors again for every element; the results are the same.
struct CanvasWalk {
  const Frame& f;
  UiFonts& fonts;
  UiPaintStats& stats;
  PictureHash& picture;
  glm::mat4 canvasToWorld{1.f};
  const Camera* camera = nullptr;

  void Object(const GameObject& object, const CanvasRect* root, const CanvasRect& parentRect, float parentAlpha) {
    const RectTransform* rt = nullptr;
    const Selectable* control = nullptr;
    float groupAlpha = 1.f;
    bool ignoreParents = false;
    bool hasGraphics = false;
    for (const auto& c : object.Components()) {
      unsigned kind = UiKindOf(*c);
      if ((kind & kUiRectTransform) && !rt) rt = static_cast<const RectTransform*>(c.get());
      if ((kind & kUiSelectable) && !control) control = static_cast<const Selectable*>(c.get());
      if ((kind & kUiCanvasGroup) && c->enabled()) {
        const auto* group = static_cast<const CanvasGroup*>(c.get());
        groupAlpha *= group->alpha;
        ignoreParents = ignoreParents || group->ignoreParentGroups;
      }
      hasGraphics = hasGraphics || ((kind & kUiGraphic) && c->enabled());
    }
    CanvasRect rect = root ? *root : rt ? rt->PlaceIn(parentRect) : parentRect;
    float alpha = ignoreParents ? groupAlpha : groupAlpha * parentAlpha;
    if (hasGraphics) {
      Rect r = ToScreen(rect, f, canvasToWorld, camera);
      for (const auto& c : object.Components()) {
        unsigned kind = UiKindOf(*c);
        if (!(kind & kUiGraphic) || !c->enabled()) continue;
        const auto& graphic = static_cast<const Graphic&>(*c);
        glm::vec4 color = graphic.color;
        color.a *= alpha;
        color = Tinted(control, color);
        picture.Add(&r, sizeof r);
        picture.Add(&color, sizeof color);
        if (kind & kUiImage) {
          const auto& image = static_cast<const Image&>(graphic);
          picture.Add(static_cast<uint64_t>(std::hash<std::string>()(image.sprite)));
          picture.Add(image.fillAmount);
          PaintImage(f, image, r, color);
          ++stats.images;
        } else if (kind & kUiText) {
          const auto& text = static_cast<const Text&>(graphic);
          picture.Add(static_cast<uint64_t>(std::hash<std::string>()(text.text())));
          picture.Add(text.fontSize);
          PaintText(f, fonts, text, r, color);
          ++stats.texts;
        }
      }
    }
    for (const GameObject* child : object.Children())
      if (child->activeSelf() && !child->IsRemoving()) Object(*child, nullptr, rect, alpha);
  }
};

}  // namespace

UiPainter::UiPainter(UiFonts& fonts) : fonts_(fonts) {
  if (!bars_.Build()) Log::Warning("interface: no batched bars on this GPU; ImGui draws them");
}

void UiPainter::Paint() {
  stats_ = {};
  bars_.Begin();
  ImGuiIO& io = ImGui::GetIO();
  Frame f;
  f.draw = ImGui::GetBackgroundDrawList();
  f.toImGui = io.DisplayFramebufferScale.x > 0.f ? 1.f / io.DisplayFramebufferScale.x : 1.f;
  const Camera* camera = Camera::main();
  PictureHash picture;
  const ImDrawListFlags smooth = f.draw->Flags;
  // World canvases come first: bars over board objects belong to the board, under every screen canvas.
  for (Canvas* canvas : CanvasesInDrawOrder(true)) {
    const GameObject& root = *canvas->gameObject();
    if (!root.ActiveInHierarchy() || root.IsRemoving()) continue;
    f.worldSpace = canvas->renderMode == RenderMode::WorldSpace;
    if (!f.worldSpace) bars_.Flush(*f.draw);  // the bars lie under every screen canvas
    f.bars = f.worldSpace && bars_.ready() && batchBars ? &bars_ : nullptr;
    // Bars and marks over the board are small and many: filled shapes without the soft fringe
    // take half the vertices (a village of thousands shows thousands of them).
    f.draw->Flags = f.worldSpace ? smooth & ~ImDrawListFlags_AntiAliasedFill : smooth;
    CanvasWalk walk{f, fonts_, stats_, picture};
    glm::vec2 size = canvas->Size();
    CanvasRect rootRect{glm::vec2(0.f), size};
    if (f.worldSpace) {
      if (!camera || size.y <= 0.f) continue;
      const RectTransform* rt = FirstOfKind<RectTransform>(root, kUiRectTransform);
      rootRect.min = -(rt ? rt->pivot : glm::vec2(0.5f)) * size;
      walk.camera = camera;
      walk.canvasToWorld = canvas->transform().LocalToWorld();
      Rect whole = ToScreen(rootRect, f, walk.canvasToWorld, camera);
      if (whole.height <= 0.f || OffScreen(whole)) continue;
      f.pixelsPerUnit = whole.height / size.y;
    } else {
      f.pixelsPerUnit = canvas->ScaleFactor();
    }
    float parentAlpha = root.Parent() ? CanvasGroup::EffectiveAlpha(*root.Parent()) : 1.f;
    walk.Object(root, &rootRect, rootRect, parentAlpha);
  }
  bars_.Flush(*f.draw);
  stats_.batchedRects = bars_.rectangles();
  f.draw->Flags = smooth;
  stats_.pictureHash = picture.value();
}

}  // namespace cb

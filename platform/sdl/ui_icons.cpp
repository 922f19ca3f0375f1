/*
 * Draws small vector icons by name into an ImGui draw list. PaintIcon looks the sprite up in one
 * table of painters, fits a centred square into the rectangle, derives three inks from the given
 * colour and hands it all to the painter as a Pen. Painters work in units where the square runs
 * from -1 to 1 on both axes, y downward, so shapes scale with the rectangle. IsIcon and KnownIcons
 * read the same table, so a new entry needs no second registration. Shapes stack in call order:
 * details in another ink must follow the body they sit on.
 */
#include "platform/sdl/ui_icons.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace cb {
namespace {

constexpr float kPi = 3.14159265f;

// One icon's frame: its centre, half its side, and its inks.
struct Pen {
  ImDrawList& draw;
  ImVec2 c;
  float u;  // half the side of the icon's square
  ImU32 ink, dark, light;

  // Maps icon units to draw-list coordinates: with c at (50, 50) and u = 10, P(-0.8, 0.5) is (42,
  // 55).
  ImVec2 P(float x, float y) const { return ImVec2(c.x + x * u, c.y + y * u); }
  // Line widths and corner radii scale with the icon but stay at 1 or more, so thin lines survive
  // at small sizes: W(0.05) at u = 10 is 1, not 0.5.
  float W(float k) const { return std::max(1.f, k * u); }
};

// Scales each channel by `k`, then moves it `towardWhite` of the way to 1; alpha is only clamped.
// A channel of 0.5 becomes 0.275 with k = 0.55, and 0.8 with k = 1 and towardWhite = 0.6.
ImU32 Shade(const float color[4], float k, float towardWhite = 0.f) {
  auto channel = [&](int i) { return std::clamp(color[i] * k + (1.f - color[i] * k) * towardWhite, 0.f, 1.f); };
  return ImGui::ColorConvertFloat4ToU32(ImVec4(channel(0), channel(1), channel(2), std::clamp(color[3], 0.f, 1.f)));
}

// Points right, its tip 1.6 * `half` from the left edge: -0.45 with half 0.6 ends at 0.51, which
// keeps the single arrow roughly centred.
void Triangle(const Pen& p, float left, float half) {
  p.draw.AddTriangleFilled(p.P(left, -half), p.P(left, half), p.P(left + 1.6f * half, 0.f), p.ink);
}

void Box(const Pen& p) { p.draw.AddRect(p.P(-0.8f, -0.8f), p.P(0.8f, 0.8f), p.ink, p.W(0.2f), 0, p.W(0.16f)); }

void Tick(const Pen& p) {
  ImVec2 points[3] = {p.P(-0.5f, 0.02f), p.P(-0.12f, 0.42f), p.P(0.55f, -0.45f)};
  p.draw.AddPolyline(points, 3, p.ink, ImDrawFlags_None, p.W(0.26f));
}

void Zz(const Pen& p, ImU32 ink, float x, float y, float size) {
  ImVec2 z[4] = {p.P(x, y), p.P(x + size, y), p.P(x, y + size), p.P(x + size, y + size)};
  p.draw.AddPolyline(z, 4, ink, ImDrawFlags_None, p.W(0.13f * size / 0.6f));
}

void Star(const Pen& p, float outer, float inner, ImU32 ink) {
  // Five triangles from the centre and a pentagon: ImGui fills convex shapes only.
  ImVec2 tips[5], valleys[5];
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees, which is straight up because y grows downward; each valley lies 36
    // degrees past its tip.
    float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
    tips[i] = p.P(outer * std::cos(a), outer * std::sin(a));
    valleys[i] = p.P(inner * std::cos(a + kPi / 5), inner * std::sin(a + kPi / 5));
  }
  // Tip i stands between valleys i - 1 and i; adding 4 modulo 5 is i - 1 without going negative,
  // so tip 0 pairs valleys 4 and 0.
  for (int i = 0; i < 5; ++i) p.draw.AddTriangleFilled(valleys[(i + 4) % 5], tips[i], valleys[i], ink);
  p.draw.AddConvexPolyFilled(valleys, 5, ink);
}

using Painter = std::function<void(const Pen&)>;

// Built on the first call and kept for the whole run, so iterators and references into it stay
// valid. The painters capture nothing; all they need comes in the Pen.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> painters{
      // The speed faces say what the clock does now: a stop square, one arrow, two arrows.
      {"speed_stopped", [](const Pen& p) { p.draw.AddRectFilled(p.P(-0.58f, -0.58f), p.P(0.58f, 0.58f), p.ink, p.W(0.12f)); }},
      {"speed_normal", [](const Pen& p) { Triangle(p, -0.45f, 0.6f); }},
      {"speed_fast",
       [](const Pen& p) {
         Triangle(p, -0.9f, 0.55f);
         // The first arrow's tip is at -0.9 + 1.6 * 0.55 = -0.02, so starting here leaves a thin
         // gap between the two.
         Triangle(p, 0.02f, 0.55f);
       }},
      {"check_mark",
       [](const Pen& p) {
         Box(p);
         Tick(p);
       }},
      {"box_empty", [](const Pen& p) { Box(p); }},
      {"tick", [](const Pen& p) { Tick(p); }},
      {"icon_pause",
       [](const Pen& p) {
         p.draw.AddRectFilled(p.P(-0.55f, -0.65f), p.P(-0.15f, 0.65f), p.ink, p.W(0.08f));
         p.draw.AddRectFilled(p.P(0.15f, -0.65f), p.P(0.55f, 0.65f), p.ink, p.W(0.08f));
       }},
      {"icon_options",
       [](const Pen& p) {
         for (int i = 0; i < 8; ++i) {
           float a = static_cast<float>(i) * kPi / 4, s = std::sin(a), co = std::cos(a);
           // Turns a point by the tooth's angle: `r` runs outward from the centre, `t` sideways.
           auto at = [&](float r, float t) { return p.P(r * co - t * s, r * s + t * co); };
           ImVec2 tooth[4] = {at(0.45f, -0.16f), at(0.85f, -0.12f), at(0.85f, 0.12f), at(0.45f, 0.16f)};
           p.draw.AddConvexPolyFilled(tooth, 4, p.ink);
         }
         // The stroke is centred on its radius and covers 0.27 to 0.57, which hides the teeth's
         // roots at 0.45 and leaves the hub open.
         p.draw.AddCircle(p.c, 0.42f * p.u, p.ink, 24, p.W(0.3f));
       }},
      {"icon_home",
       [](const Pen& p) {
         p.draw.AddTriangleFilled(p.P(-0.9f, -0.05f), p.P(0.f, -0.85f), p.P(0.9f, -0.05f), p.ink);
         p.draw.AddRectFilled(p.P(-0.62f, -0.1f), p.P(0.62f, 0.8f), p.ink);
         p.draw.AddRectFilled(p.P(-0.18f, 0.25f), p.P(0.18f, 0.8f), p.dark);
       }},
      {"icon_tasks",
       [](const Pen& p) {
         p.draw.AddRect(p.P(-0.7f, -0.8f), p.P(0.7f, 0.85f), p.ink, p.W(0.12f), 0, p.W(0.14f));
         p.draw.AddRectFilled(p.P(-0.3f, -0.95f), p.P(0.3f, -0.7f), p.ink, p.W(0.06f));
         for (int row = 0; row < 3; ++row) {
           float y = -0.35f + static_cast<float>(row) * 0.42f;
           p.draw.AddCircleFilled(p.P(-0.38f, y), 0.1f * p.u, p.ink);
           p.draw.AddLine(p.P(-0.15f, y), p.P(0.48f, y), p.ink, p.W(0.12f));
         }
       }},
      {"icon_blueprint",
       [](const Pen& p) {
         p.draw.AddRectFilled(p.P(-0.85f, -0.7f), p.P(0.85f, 0.7f), p.ink, p.W(0.1f));
         // A plan on the sheet: a grid and the outline of a house.
         for (float x : {-0.4f, 0.05f, 0.5f}) p.draw.AddLine(p.P(x, -0.6f), p.P(x, 0.6f), p.dark, p.W(0.05f));
         for (float y : {-0.25f, 0.2f}) p.draw.AddLine(p.P(-0.75f, y), p.P(0.75f, y), p.dark, p.W(0.05f));
         ImVec2 house[5] = {p.P(-0.45f, 0.45f), p.P(-0.45f, -0.05f), p.P(0.f, -0.45f), p.P(0.45f, -0.05f), p.P(0.45f, 0.45f)};
         // The closed flag joins the last point to the first, which draws the floor.
         p.draw.AddPolyline(house, 5, p.dark, ImDrawFlags_Closed, p.W(0.14f));
       }},
      {"icon_berries",
       [](const Pen& p) {
         for (ImVec2 at : {p.P(-0.38f, 0.25f), p.P(0.38f, 0.25f), p.P(0.f, -0.22f)}) {
           p.draw.AddCircleFilled(at, 0.42f * p.u, p.ink, 20);
           // `at` is already in draw-list coordinates, so the highlight's offset is scaled by `u`
           // here instead of going through P.
           p.draw.AddCircleFilled(ImVec2(at.x - 0.13f * p.u, at.y - 0.13f * p.u), 0.1f * p.u, p.light, 10);
         }
       }},
      {"icon_villager",
       [](const Pen& p) {
         p.draw.AddCircleFilled(p.P(0.f, -0.45f), 0.36f * p.u, p.ink, 20);
         p.draw.AddRectFilled(p.P(-0.7f, 0.f), p.P(0.7f, 0.9f), p.ink, p.W(0.5f), ImDrawFlags_RoundCornersTop);
       }},
      {"icon_coins",
       [](const Pen& p) {
         p.draw.AddCircleFilled(p.c, 0.85f * p.u, p.ink, 28);
         p.draw.AddCircle(p.c, 0.6f * p.u, p.dark, 28, p.W(0.12f));
         p.draw.AddRectFilled(p.P(-0.1f, -0.35f), p.P(0.1f, 0.35f), p.dark, p.W(0.05f));
       }},
      {"icon_idle",
       [](const Pen& p) {
         Zz(p, p.ink, -0.75f, -0.1f, 0.7f);
         Zz(p, p.ink, 0.2f, -0.75f, 0.45f);
       }},
      // Over an idle villager: a round bubble with a small "zz".
      {"idle_mark",
       [](const Pen& p) {
         p.draw.AddTriangleFilled(p.P(-0.25f, 0.55f), p.P(0.2f, 0.6f), p.P(-0.35f, 0.95f), p.ink);
         // Drawn after the tail so that the bubble and the tail merge into one shape.
         p.draw.AddCircleFilled(p.P(0.f, -0.1f), 0.8f * p.u, p.ink, 24);
         Zz(p, p.dark, -0.45f, -0.15f, 0.45f);
         Zz(p, p.dark, 0.05f, -0.55f, 0.3f);
       }},
      // The "magic button": a big star and a small one.
      {"icon_shop",
       [](const Pen& p) {
         Star(p, 0.8f, 0.36f, p.ink);
         // The copy shares the draw list but gets its own centre and scale; its star's top tip
         // lands at -0.7 - 0.3 = -1, the edge of the icon's square.
         Pen small = p;
         small.c = p.P(0.7f, -0.7f);
         small.u = p.u * 0.3f;
         Star(small, 1.f, 0.45f, p.ink);
       }},
      {"icon_meal",
       [](const Pen& p) {
         // With y downward, the angles 0 to pi sweep the lower half: the bowl. Filling the path
         // also clears it for the next shape.
         p.draw.PathArcTo(p.P(0.f, 0.f), 0.85f * p.u, 0.f, kPi, 20);
         p.draw.PathFillConvex(p.ink);
         p.draw.AddRectFilled(p.P(-0.95f, -0.08f), p.P(0.95f, 0.08f), p.ink, p.W(0.06f));
         for (float x : {-0.35f, 0.05f, 0.45f})
           p.draw.AddBezierCubic(p.P(x, -0.25f), p.P(x - 0.2f, -0.45f), p.P(x + 0.2f, -0.6f), p.P(x, -0.85f), p.ink,
                                 p.W(0.1f));
       }},
      {"icon_day",
       [](const Pen& p) {
         p.draw.AddCircleFilled(p.c, 0.45f * p.u, p.ink, 24);
         for (int i = 0; i < 8; ++i) {
           float a = static_cast<float>(i) * kPi / 4;
           p.draw.AddLine(p.P(0.62f * std::cos(a), 0.62f * std::sin(a)), p.P(0.9f * std::cos(a), 0.9f * std::sin(a)),
                          p.ink, p.W(0.14f));
         }
       }},
  };
  return painters;
}

}  // namespace

// Tests the prefix only, so an unlisted "speed_" name passes here too, while PaintIcon returns
// false for it.
bool IsButtonFace(const std::string& sprite) { return sprite.rfind("speed_", 0) == 0; }

// The speed faces are in the table but excluded here, because the caller must first fill the
// button's rectangle and then paint the face on it.
bool IsIcon(const std::string& sprite) { return !IsButtonFace(sprite) && Painters().count(sprite) > 0; }

bool PaintIcon(ImDrawList& draw, const std::string& sprite, ImVec2 a, ImVec2 b, const float color[4]) {
  auto painter = Painters().find(sprite);
  if (painter == Painters().end()) return false;
  float side = std::min(b.x - a.x, b.y - a.y);
  // A known name too small to draw still returns true: the result tells whether the name is known,
  // not whether anything was painted. A 40 by 20 rectangle gives side 20 and u = 10.
  if (side <= 1.f) return true;
  Pen pen{draw, ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), side * 0.5f, Shade(color, 1.f), Shade(color, 0.55f),
          Shade(color, 1.f, 0.6f)};
  painter->second(pen);
  return true;
}

// Collected once from the map, so the names come sorted, and the speed faces are included.
const std::vector<std::string>& KnownIcons() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, painter] : Painters()) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace cb

#include "game/chronicle/meal_chart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/chronicle/chart_canvas.h"
#include "game/chronicle/chart_style.h"
#include "game/chronicle/chronicle.h"
#include "game/chronicle/chronicle_keeper.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"

namespace cb {
namespace {

// The food bars' plot inside the area, the legend above it and the day names below. The villagers
// have a row of their own under the day names, after a rule and with its own label, so their
// counts never read as food on the bars' scale.
constexpr float kLeft = 0.16f, kRight = 0.99f, kBottom = 0.36f, kTop = 0.76f;
constexpr float kLegendRow = 0.93f;
constexpr float kVillagersRule = 0.18f, kVillagersRow = 0.08f;
constexpr float kFontSize = 34.f;  // a phone in landscape shows a canvas unit at about 0.4 point

float PlotY(float fraction) { return kBottom + (kTop - kBottom) * fraction; }

void Legend(ChartCanvas& canvas) {
  struct Entry {
    glm::vec4 color;
    std::string text;
  };
  const Entry entries[] = {{chart::FoodMade, Shown("做出的食物", "food made")},
                           {chart::FoodNeeded, Shown("需要的食物", "food needed")}};
  float x = kLeft;
  const float width = (kRight - kLeft) / 3.f;
  for (const Entry& e : entries) {
    canvas.Dot(x + 0.015f, kLegendRow, 22.f, e.color);
    canvas.Label(e.text, x + 0.035f, kLegendRow, {230.f, 44.f}, {0.f, 0.5f}, kFontSize - 4.f, TextAnchor::MiddleLeft,
                 chart::Ink);
    x += width;
  }
}

void VillagersRowLabel(ChartCanvas& canvas) {
  canvas.Rule(kLeft - 0.14f, kRight, kVillagersRule, 2.f, chart::Grid);
  canvas.Label(Shown("村民", "Villagers"), kLeft - 0.02f, kVillagersRow, {170.f, 44.f}, {1.f, 0.5f}, kFontSize - 8.f,
               TextAnchor::MiddleRight, chart::Villagers);
}

}  // namespace

void DrawMealChart(ChartCanvas& canvas, const Chronicle& chronicle) {
  canvas.Clear();
  const std::vector<DayRecord> days = chronicle.LastDays(kMealChartDays);
  Legend(canvas);
  canvas.Rule(kLeft, kRight, kBottom, 3.f, chart::Grid);
  VillagersRowLabel(canvas);
  if (days.empty()) return;

  int foodTop = 0;
  for (const DayRecord& d : days) foodTop = std::max({foodTop, d.foodMade, d.foodNeeded});
  foodTop = chart::NiceCeiling(foodTop, 4);
  canvas.Rule(kLeft, kRight, kTop, 2.f, chart::Grid);
  canvas.Label(std::to_string(foodTop), kLeft - 0.01f, kTop, {80.f, 36.f}, {1.f, 0.5f}, kFontSize - 4.f,
               TextAnchor::MiddleRight, chart::FaintInk);
  canvas.Label("0", kLeft - 0.01f, kBottom, {80.f, 36.f}, {1.f, 0.5f}, kFontSize - 4.f, TextAnchor::MiddleRight,
               chart::FaintInk);

  // At least a few slots, so one day does not fill the chart with two slabs.
  const std::size_t slots = std::max<std::size_t>(days.size(), 4);
  const float slot = (kRight - kLeft) / static_cast<float>(slots);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DayRecord& d = days[i];
    const float mid = kLeft + slot * (static_cast<float>(i) + 0.5f);
    auto height = [foodTop](int v) { return PlotY(static_cast<float>(v) / static_cast<float>(foodTop)); };
    // Each bar with its figure on top, zero included: "0 made" is the point of the chart.
    auto bar = [&](float from, float to, int value, glm::vec4 color) {
      if (value > 0) canvas.Box(from, kBottom, to, height(value), color);
      canvas.Label(std::to_string(value), (from + to) / 2.f, height(value) + 0.01f, {90.f, 38.f}, {0.5f, 0.f},
                   kFontSize - 6.f, TextAnchor::LowerCenter, color);
    };
    const float barWidth = slot * 0.34f, gap = slot * 0.02f;
    bar(mid - barWidth - gap, mid - gap, d.foodMade, chart::FoodMade);
    bar(mid + gap, mid + barWidth + gap, d.foodNeeded, chart::FoodNeeded);
    canvas.Label(Shown("第" + std::to_string(d.firstDay) + "天", "Day " + std::to_string(d.firstDay)), mid, kBottom - 0.02f,
                 {slot * canvas.Size().x, 44.f}, {0.5f, 1.f}, kFontSize - 4.f, TextAnchor::UpperCenter, chart::FaintInk);

    // Under its day, on the villagers' row.
    canvas.Dot(mid - 0.02f, kVillagersRow, 22.f, chart::Villagers);
    canvas.Label(std::to_string(d.villagers), mid + 0.002f, kVillagersRow, {80.f, 44.f}, {0.f, 0.5f}, kFontSize - 2.f,
                 TextAnchor::MiddleLeft, chart::Villagers);
  }
}

void MealChartView::OnCreate() {
  languageSubscription_.Follow([self = Ref<MealChartView>(this)] {
    if (self && self->area && !self->area->Children().empty()) self->Draw();
  });
}

void MealChartView::OnEnable() { Draw(); }

void MealChartView::Draw() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  if (!keeper || !area) return;
  ChartCanvas canvas(area.Get());
  DrawMealChart(canvas, keeper->chronicle());
}

}  // namespace cb

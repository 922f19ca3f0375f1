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

// The plot inside the area; the legend sits above it, the day numbers below.
constexpr float kLeft = 0.09f, kRight = 0.99f, kBottom = 0.2f, kTop = 0.8f;
constexpr float kFontSize = 28.f;

float PlotY(float fraction) { return kBottom + (kTop - kBottom) * fraction; }

void Legend(ChartCanvas& canvas) {
  struct Entry {
    glm::vec4 color;
    std::string text;
  };
  const Entry entries[] = {{chart::FoodMade, Shown("做出的食物", "food made")},
                           {chart::FoodNeeded, Shown("需要的食物", "food needed")},
                           {chart::Villagers, Shown("来吃饭的村民", "villagers at the meal")}};
  float x = kLeft;
  const float width = (kRight - kLeft) / 3.f;
  for (const Entry& e : entries) {
    canvas.Dot(x + 0.015f, 0.93f, 22.f, e.color);
    canvas.Label(e.text, x + 0.035f, 0.93f, {230.f, 40.f}, {0.f, 0.5f}, kFontSize - 4.f, TextAnchor::MiddleLeft,
                 chart::Ink);
    x += width;
  }
}

}  // namespace

void DrawMealChart(ChartCanvas& canvas, const Chronicle& chronicle) {
  canvas.Clear();
  const std::vector<DayRecord> days = chronicle.LastDays(kMealChartDays);
  Legend(canvas);
  canvas.Rule(kLeft, kRight, kBottom, 3.f, chart::Grid);
  if (days.empty()) return;

  int foodTop = 0, villagersTop = 0;
  for (const DayRecord& d : days) {
    foodTop = std::max({foodTop, d.foodMade, d.foodNeeded});
    villagersTop = std::max(villagersTop, d.villagers);
  }
  foodTop = chart::NiceCeiling(foodTop, 4);
  villagersTop = std::max(villagersTop, 1);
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
    const float x0 = kLeft + slot * static_cast<float>(i);
    const float mid = x0 + slot / 2.f;
    const float bar = slot * 0.34f;
    auto height = [foodTop](int v) { return PlotY(static_cast<float>(v) / static_cast<float>(foodTop)); };
    if (d.foodMade > 0) canvas.Box(mid - bar - slot * 0.02f, kBottom, mid - slot * 0.02f, height(d.foodMade), chart::FoodMade);
    if (d.foodNeeded > 0) canvas.Box(mid + slot * 0.02f, kBottom, mid + bar + slot * 0.02f, height(d.foodNeeded), chart::FoodNeeded);
    canvas.Label(Shown("第" + std::to_string(d.firstDay) + "天", "day " + std::to_string(d.firstDay)), mid, kBottom - 0.02f,
                 {slot * canvas.Size().x, 40.f}, {0.5f, 1.f}, kFontSize - 4.f, TextAnchor::UpperCenter, chart::FaintInk);

    const float villagersY = PlotY(0.12f + 0.8f * static_cast<float>(d.villagers) / static_cast<float>(villagersTop));
    canvas.Dot(mid, villagersY, 18.f, chart::Villagers);
    canvas.Label(std::to_string(d.villagers), mid + 0.02f, villagersY, {70.f, 36.f}, {0.f, 0.5f}, kFontSize - 2.f,
                 TextAnchor::MiddleLeft, chart::Villagers);
  }
}

void MealChartView::OnEnable() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  if (!keeper || !area) return;
  ChartCanvas canvas(area.Get());
  DrawMealChart(canvas, keeper->chronicle());
}

}  // namespace cb

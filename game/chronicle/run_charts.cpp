/*
 * Draws the run's charts by turning the chronicle into one list of columns, the kept records
 * followed by the day in progress, and handing that list to four drawing functions, one for each
 * area. Each of them builds a Strip, which clears the area's canvas and fixes the horizontal
 * layout, so a column stands at the same x fraction in all four. Bars are scaled to a rounded-up
 * top value taken over the whole list, while the time line has fixed rows and places moments by
 * their day.
 */
#include "game/chronicle/run_charts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/chronicle/chart_canvas.h"
#include "game/chronicle/chart_style.h"
#include "game/chronicle/chronicle.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"

namespace cb {
namespace {

// Every strip keeps its left part for its title and legend and plots to the right of it.
constexpr float kPlotLeft = 0.17f, kPlotRight = 0.99f;
constexpr float kPlotBottom = 0.1f, kPlotTop = 0.92f;
// Keeps the columns of a young run from growing very wide: three columns each take a tenth of the
// 0.82 plot, 0.082, and the rest stays empty. From eleven columns on, the slots shrink to fit.
constexpr std::size_t kFewestSlots = 10;
// Sized for a phone in landscape (844x390 points), where a canvas unit is about 0.4 of a point.
constexpr float kTitleSize = 40.f, kSmallSize = 32.f, kLine = 40.f;

// Holds a copy of its record. A span of 3 days with 30 food made draws as 10, level with a single
// day that made 10.
struct Column {
  DayRecord record;
  bool inProgress = false;
  // Per day: a span's flows are shown as its daily average.
  float PerDay(int value) const { return static_cast<float>(value) / static_cast<float>(record.Span()); }
};

// Today is appended unconditionally, so the list is never empty and its last entry is the day in
// progress. ColumnOfDay's fallback and the time line's label for index 0 rely on both.
std::vector<Column> ColumnsOf(const Chronicle& chronicle) {
  std::vector<Column> columns;
  for (const DayRecord& d : chronicle.Columns()) columns.push_back({d, false});
  columns.push_back({chronicle.today, true});
  return columns;
}

// The layout shared by the charts. Positions are fractions of the canvas, but text boxes and dots
// are sized in canvas units, so an offset given in units has to be divided by the canvas size
// first.
class Strip {
 public:
  Strip(GameObject* area, std::size_t columns)
      : canvas_(area), slot_((kPlotRight - kPlotLeft) / static_cast<float>(std::max(columns, kFewestSlots))) {
    canvas_.Clear();
  }

  ChartCanvas& canvas() { return canvas_; }
  float Left(std::size_t i) const { return kPlotLeft + slot_ * static_cast<float>(i); }
  float Mid(std::size_t i) const { return Left(i) + slot_ / 2.f; }
  float Slot() const { return slot_; }
  // The clamp keeps a value beyond the scale inside the plot: 0 maps to 0.1, 0.5 to 0.51, and 1 or
  // more to 0.92.
  static float Y(float fraction) { return kPlotBottom + (kPlotTop - kPlotBottom) * std::clamp(fraction, 0.f, 1.f); }

  void Title(const std::string& text) {
    const glm::vec2 size = canvas_.Size();
    canvas_.Label(text, 0.005f, 0.97f, {size.x * 0.16f, kTitleSize + 8.f}, {0.f, 1.f}, kTitleSize, TextAnchor::UpperLeft, chart::Ink);
  }
  // Legend entries under the title, one a line.
  void Key(int line, glm::vec4 color, const std::string& text) {
    const glm::vec2 size = canvas_.Size();
    const float y = 0.97f - (kTitleSize + 14.f + kLine * (static_cast<float>(line) + 0.5f)) / std::max(size.y, 1.f);
    canvas_.Dot(0.012f, y, 22.f, color);
    canvas_.Label(text, 0.025f, y, {size.x * 0.14f, kLine}, {0.f, 0.5f}, kSmallSize, TextAnchor::MiddleLeft, chart::FaintInk);
  }
  // bottomY need not be the plot's floor: DrawCoins passes its zero line in the middle.
  void Scale(const std::string& top, float y, const std::string& bottom, float bottomY) {
    canvas_.Rule(kPlotLeft, kPlotRight, y, 2.f, chart::Grid);
    canvas_.Label(top, kPlotLeft - 0.004f, y, {110.f, kLine}, {1.f, 0.5f}, kSmallSize, TextAnchor::MiddleRight, chart::FaintInk);
    canvas_.Rule(kPlotLeft, kPlotRight, bottomY, 3.f, chart::Grid);
    canvas_.Label(bottom, kPlotLeft - 0.004f, bottomY, {110.f, kLine}, {1.f, 0.5f}, kSmallSize, TextAnchor::MiddleRight,
                  chart::FaintInk);
  }

 private:
  ChartCanvas canvas_;
  float slot_;
};

// Fades the day in progress, so that its partial figures do not read as those of a finished day.
glm::vec4 Tint(glm::vec4 c, const Column& column) {
  return column.inProgress ? chart::Faded(c, chart::kInProgressAlpha) : c;
}

// The three marks share a slot and stay apart by width: the made bar takes 76% of it, the eaten
// bar, drawn after it, 40%, and the needed line the full width.
void DrawFood(GameObject* area, const std::vector<Column>& columns) {
  Strip strip(area, columns.size());
  strip.Title(Shown("食物 (每天)", "Food (a day)"));
  strip.Key(0, chart::FoodMade, Shown("做出", "made"));
  strip.Key(1, chart::FoodEaten, Shown("吃掉", "eaten"));
  strip.Key(2, chart::FoodNeeded, Shown("需要", "needed"));
  float top = 0.f;
  for (const Column& c : columns)
    top = std::max({top, c.PerDay(c.record.foodMade), c.PerDay(c.record.foodEaten), c.PerDay(c.record.foodNeeded)});
  // Adding 0.999 before the cut rounds a fractional average up, so 7.3 becomes 8 while a whole 7
  // stays 7. A plain cut could leave the scale below the tallest bar.
  const int scale = chart::NiceCeiling(static_cast<int>(top + 0.999f), 4);
  strip.Scale(std::to_string(scale), Strip::Y(1.f), "0", Strip::Y(0.f));
  const float s = static_cast<float>(scale);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    const float gap = strip.Slot() * 0.12f;
    if (c.record.foodMade > 0)
      strip.canvas().Box(strip.Left(i) + gap, Strip::Y(0.f), strip.Left(i) + strip.Slot() - gap,
                         Strip::Y(c.PerDay(c.record.foodMade) / s), Tint(chart::FoodMade, c));
    if (c.record.foodEaten > 0)
      strip.canvas().Box(strip.Mid(i) - strip.Slot() * 0.2f, Strip::Y(0.f), strip.Mid(i) + strip.Slot() * 0.2f,
                         Strip::Y(c.PerDay(c.record.foodEaten) / s), Tint(chart::FoodEaten, c));
    if (c.record.foodNeeded > 0)
      strip.canvas().Rule(strip.Left(i), strip.Left(i) + strip.Slot(), Strip::Y(c.PerDay(c.record.foodNeeded) / s), 5.f,
                          Tint(chart::FoodNeeded, c));
  }
}

// A headcount is not a flow, so it is plotted as recorded and not divided by the span: 12
// villagers in a three-day record stay 12.
void DrawVillagers(GameObject* area, const std::vector<Column>& columns) {
  Strip strip(area, columns.size());
  strip.Title(Shown("村民", "Villagers"));
  strip.Key(0, chart::Villagers, Shown("吃饭时", "at the meal"));
  int top = 0;
  for (const Column& c : columns) top = std::max(top, c.record.villagers);
  const int scale = chart::NiceCeiling(top, 2);
  strip.Scale(std::to_string(scale), Strip::Y(1.f), "0", Strip::Y(0.f));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    if (c.record.villagers <= 0) continue;
    const float gap = strip.Slot() * 0.12f;
    strip.canvas().Box(strip.Left(i) + gap, Strip::Y(0.f), strip.Left(i) + strip.Slot() - gap,
                       Strip::Y(static_cast<float>(c.record.villagers) / static_cast<float>(scale)), Tint(chart::Villagers, c));
  }
}

// Earned coins rise and spent coins hang from one zero line at half height. Both directions use
// the same scale, so the two bars of a column can be compared by length.
void DrawCoins(GameObject* area, const std::vector<Column>& columns) {
  Strip strip(area, columns.size());
  strip.Title(Shown("金币 (每天)", "Coins (a day)"));
  strip.Key(0, chart::CoinsEarned, Shown("赚到", "earned"));
  strip.Key(1, chart::CoinsSpent, Shown("花掉", "spent"));
  float top = 0.f;
  for (const Column& c : columns) top = std::max({top, c.PerDay(c.record.coinsEarned), c.PerDay(c.record.coinsSpent)});
  const int scale = chart::NiceCeiling(static_cast<int>(top + 0.999f), 2);
  const float zero = Strip::Y(0.5f);
  strip.Scale("+" + std::to_string(scale), Strip::Y(1.f), "0", zero);
  strip.canvas().Label("-" + std::to_string(scale), kPlotLeft - 0.004f, Strip::Y(0.f), {110.f, kLine}, {1.f, 0.5f},
                       kSmallSize, TextAnchor::MiddleRight, chart::FaintInk);
  // Plot height of one coin. With a scale of 20 it is 0.41 / 20, so 5 coins a day reach about 0.10
  // from the zero line.
  const float half = (Strip::Y(1.f) - zero) / static_cast<float>(scale);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    const float gap = strip.Slot() * 0.12f;
    const float x0 = strip.Left(i) + gap, x1 = strip.Left(i) + strip.Slot() - gap;
    if (c.record.coinsEarned > 0)
      strip.canvas().Box(x0, zero, x1, zero + half * c.PerDay(c.record.coinsEarned), Tint(chart::CoinsEarned, c));
    if (c.record.coinsSpent > 0)
      strip.canvas().Box(x0, zero - half * c.PerDay(c.record.coinsSpent), x1, zero, Tint(chart::CoinsSpent, c));
  }
}

// The column a day falls in; the last one (the day in progress) for days after every kept one.
std::size_t ColumnOfDay(const std::vector<Column>& columns, int day) {
  // Takes the first column that ends on or after the day, which needs the columns in day order.
  // With columns ending on days 3, 6 and 7, day 5 gives index 1 and day 9 gives index 2.
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (day <= columns[i].record.lastDay) return i;
  return columns.size() - 1;
}

std::string DayName(int day) { return Shown("第" + std::to_string(day) + "天", "Day " + std::to_string(day)); }

// Draws from two sources: deaths come from the columns' records, the first house and the
// blueprints from the chronicle's moments.
void DrawTimeline(GameObject* area, const std::vector<Column>& columns, const Chronicle& chronicle) {
  Strip strip(area, columns.size());
  ChartCanvas& canvas = strip.canvas();
  const glm::vec2 size = canvas.Size();
  struct Row {
    glm::vec4 color;
    std::string caption;
    float y;
  };
  const Row house{chart::FirstHouse, Shown("首座房子", "first house"), 0.86f};
  const Row starved{chart::HungerDeath, Shown("饿死", "starved"), 0.66f};
  const Row fell{chart::BattleDeath, Shown("战死", "fell in battle"), 0.46f};
  const Row blueprint{chart::Blueprint, Shown("蓝图", "blueprints"), 0.26f};
  for (const Row& row : {house, starved, fell, blueprint}) {
    canvas.Dot(0.012f, row.y, 22.f, row.color);
    canvas.Label(row.caption, 0.025f, row.y, {size.x * 0.14f, kLine}, {0.f, 0.5f}, kSmallSize, TextAnchor::MiddleLeft,
                 chart::FaintInk);
    canvas.Rule(kPlotLeft, kPlotRight, row.y, 2.f, chart::Grid);
  }
  const float mark = std::clamp(strip.Slot() * size.x * 0.8f, 10.f, 26.f);
  // One dot stands for all events of its kind in a column; the number appears from two upwards, 6
  // units clear of the dot's edge.
  auto markAt = [&](std::size_t column, const Row& row, int count) {
    canvas.Dot(strip.Mid(column), row.y, mark, Tint(row.color, columns[column]));
    if (count > 1)
      canvas.Label(std::to_string(count), strip.Mid(column) + (mark / 2.f + 6.f) / std::max(size.x, 1.f), row.y, {60.f, kLine}, {0.f, 0.5f}, kSmallSize,
                   TextAnchor::MiddleLeft, row.color);
  };
  // Counted per column before drawing, since several blueprints in one column would otherwise put
  // their dots on the same spot.
  std::vector<int> blueprints(columns.size(), 0);
  for (const Moment& m : chronicle.moments) {
    const std::size_t column = ColumnOfDay(columns, m.day);
    if (m.kind == MomentKind::FirstHouse) markAt(column, house, 1);
    if (m.kind == MomentKind::Blueprint) ++blueprints[column];
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (blueprints[i] > 0) markAt(i, blueprint, blueprints[i]);
    if (columns[i].record.diedOfHunger > 0) markAt(i, starved, columns[i].record.diedOfHunger);
    if (columns[i].record.diedInBattle > 0) markAt(i, fell, columns[i].record.diedInBattle);
  }
  // The day numbers of the first, middle and last columns under the time line.
  std::vector<std::size_t> labelled{0};
  // The size checks keep a column from being labelled twice: one column gives index 0, two give 0
  // and 1, seven give 0, 3 and 6.
  if (columns.size() > 2) labelled.push_back(columns.size() / 2);
  if (columns.size() > 1) labelled.push_back(columns.size() - 1);
  for (std::size_t i : labelled) {
    const DayRecord& d = columns[i].record;
    const std::string name = d.Span() > 1 ? DayName(d.firstDay) + "-" + std::to_string(d.lastDay) : DayName(d.firstDay);
    canvas.Label(name, strip.Mid(i), 0.07f, {260.f, kLine}, {0.5f, 0.5f}, kSmallSize, TextAnchor::MiddleCenter,
                 chart::FaintInk);
  }
}

}  // namespace

// An area whose reference is empty is skipped and the others are still drawn.
void DrawRunCharts(const RunChartAreas& areas, const Chronicle& chronicle) {
  const std::vector<Column> columns = ColumnsOf(chronicle);
  if (GameObject* area = areas.food.Get()) DrawFood(area, columns);
  if (GameObject* area = areas.villagers.Get()) DrawVillagers(area, columns);
  if (GameObject* area = areas.coins.Get()) DrawCoins(area, columns);
  if (GameObject* area = areas.timeline.Get()) DrawTimeline(area, columns, chronicle);
}

}  // namespace cb

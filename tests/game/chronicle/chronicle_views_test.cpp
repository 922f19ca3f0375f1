// What the chronicle shows: the meal screen's chart, the run's charts, the summary and the seed pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/chronicle/chart_canvas.h"
#include "game/chronicle/chart_style.h"
#include "game/chronicle/chronicle.h"
#include "game/chronicle/meal_chart.h"
#include "game/chronicle/run_charts.h"
#include "game/chronicle/run_seed.h"
#include "game/chronicle/run_summary.h"
#include "game/chronicle/seed_entry.h"
#include "game/settlement_scene.h"
#include "platform/core/language.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace cb::testing {
namespace {

// The peak is set equal to the villagers, and figures not set here keep their defaults unless a
// test fills them in.
DayRecord Day(int day, int made, int needed, int villagers) {
  DayRecord d;
  d.firstDay = d.lastDay = day;
  d.foodMade = made;
  d.foodNeeded = needed;
  d.villagers = villagers;
  d.peakVillagers = villagers;
  return d;
}

// Gives each test an area of 740 by 300 under a canvas. The helpers read a chart back from the
// area's child objects by colour, name and text, so the tests depend on those three and not on how
// the chart was drawn.
class ChartTest : public ServicedAppTest {
 protected:
  ChartTest() {
    app.RegisterScene("Charts", [](Scene&) {});
    app.LoadSceneNow("Charts");
    GameObject* canvas = app.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    area = Area(canvas, "Area", {740.f, 300.f});
  }
  GameObject* Area(GameObject* parent, const std::string& name, glm::vec2 size) {
    GameObject* a = app.CreateObject(name, parent);
    a->AddComponent<RectTransform>()->sizeDelta = size;
    return a;
  }
  // The pieces drawn in an area that are still to be seen.
  static std::vector<GameObject*> Drawn(GameObject* area) {
    // Pieces of an earlier drawing can still be children while they wait for removal. Leaving them
    // out lets a test look at a second drawing without stepping the app first.
    std::vector<GameObject*> drawn;
    for (GameObject* piece : area->Children())
      if (piece->activeSelf() && !piece->IsRemoving()) drawn.push_back(piece);
    return drawn;
  }
  // The colour must match exactly, alpha included, so a faded bar is not found under its full
  // colour. The result keeps the order of the children, which the tests use to tell the first
  // day's bar from the last's.
  static std::vector<const RectTransform*> Boxes(GameObject* area, glm::vec4 color) {
    std::vector<const RectTransform*> boxes;
    for (GameObject* piece : Drawn(area))
      if (auto* image = piece->GetComponent<Image>(); image && image->color == color && piece->name == "Chart Box")
        boxes.push_back(piece->GetComponent<RectTransform>());
    return boxes;
  }
  static std::vector<std::string> Labels(GameObject* area) {
    std::vector<std::string> texts;
    for (GameObject* piece : Drawn(area))
      if (auto* text = piece->GetComponent<Text>()) texts.push_back(text->text());
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  GameObject* area = nullptr;
};

TEST_F(ChartTest, TheMealChartShowsEachOfTheLastDaysMadeAgainstNeededWithItsVillagers) {
  Chronicle c;
  // Days 1 to 8 make 2 food with 3 villagers, and day 9 makes 8 with 4, so the last column can be
  // told from the others.
  for (int day = 1; day <= 9; ++day) c.KeepDay(Day(day, day == 9 ? 8 : 2, 6, day == 9 ? 4 : 3));
  ChartCanvas canvas(area);
  DrawMealChart(canvas, c);
  const std::vector<std::string> labels = Labels(area);
  EXPECT_FALSE(Has(labels, "第2天")) << "only the last days";
  for (int day = 3; day <= 9; ++day) EXPECT_TRUE(Has(labels, "第" + std::to_string(day) + "天")) << day;
  EXPECT_TRUE(Has(labels, "4")) << "the villagers at the last meal";
  EXPECT_TRUE(Has(labels, "做出的食物"));

  const auto made = Boxes(area, chart::FoodMade);
  const auto needed = Boxes(area, chart::FoodNeeded);
  ASSERT_EQ(made.size(), kMealChartDays);
  ASSERT_EQ(needed.size(), kMealChartDays);
  // Heights in proportion to the figures, on one scale for both: 2 against 6 and 8.
  auto height = [](const RectTransform* r) { return r->anchorMax.y - r->anchorMin.y; };
  // The last day's 8 against the first's 2 gives 4, and below, the need of 6 against 2 gives 3.
  // The anchors are fractions of the area, so these ratios do not depend on its size.
  EXPECT_NEAR(height(made.back()) / height(made.front()), 4.f, 1e-4f);
  EXPECT_NEAR(height(needed.front()) / height(made.front()), 3.f, 1e-4f);
  EXPECT_LT(made.front()->anchorMin.x, made.back()->anchorMin.x) << "the newest day on the right";
}

// The villagers are counted on a row of their own, labelled and below the day names, never among
// the food bars where "20 villagers" would read as 20 food on the bars' scale.
TEST_F(ChartTest, TheMealChartCountsTheVillagersOnALabelledRowOfTheirOwnBelowTheFood) {
  Chronicle c;
  for (int day = 1; day <= 3; ++day) c.KeepDay(Day(day, 4, 6, 20));
  ChartCanvas canvas(area);
  DrawMealChart(canvas, c);
  // The lowest edges start from 1 and the highest from 0, the opposite ends of the anchor range,
  // so that the first piece found replaces them.
  float foodBottom = 1.f, dayNames = 1.f, villagersTop = 0.f;
  bool rowLabel = false;
  for (GameObject* piece : Drawn(area)) {
    const RectTransform* rect = piece->GetComponent<RectTransform>();
    if (const auto* image = piece->GetComponent<Image>(); image && piece->name == "Chart Box")
      foodBottom = std::min(foodBottom, rect->anchorMin.y);
    const Text* text = piece->GetComponent<Text>();
    // Searching backwards from position 0 can only match at the very start, so this picks out the
    // texts that begin like a day name.
    if (text && text->text().rfind("第", 0) == 0) dayNames = std::min(dayNames, rect->anchorMin.y);
    // A piece without a text is taken to have an image. A text's own colour decides whether it
    // belongs to the villagers' row.
    const glm::vec4 color = text ? text->color : piece->GetComponent<Image>()->color;
    if (color != chart::Villagers) continue;
    villagersTop = std::max(villagersTop, rect->anchorMax.y);
    rowLabel = rowLabel || (text && text->text() == "村民");
  }
  EXPECT_TRUE(rowLabel) << "the row says whose count it is";
  EXPECT_LT(villagersTop, dayNames) << "below the day names";
  EXPECT_LT(dayNames, foodBottom);
  const std::vector<std::string> labels = Labels(area);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "20"), 3) << "each day's count";
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "村民"), 1) << "one label for the row, none in the food legend";

  SetCurrentLanguage(Language::English);
  DrawMealChart(canvas, c);
  EXPECT_TRUE(Has(Labels(area), "Villagers"));
  EXPECT_TRUE(Has(Labels(area), "Day 3"));
  // The language outlives this test's objects, so it is put back for the tests that expect Chinese
  // texts.
  SetCurrentLanguage(Language::Chinese);
}

TEST_F(ChartTest, TheMealChartIsDrawnAfreshEachTime) {
  Chronicle c;
  c.KeepDay(Day(1, 3, 6, 3));
  ChartCanvas canvas(area);
  DrawMealChart(canvas, c);
  const size_t once = Drawn(area).size();
  c.KeepDay(Day(2, 5, 6, 3));
  DrawMealChart(canvas, c);
  // The step lets the removal of the first drawing finish. Only then can the full list of children
  // be compared with the pieces still in view.
  Step();
  EXPECT_GT(Drawn(area).size(), once);
  EXPECT_EQ(area->Children().size(), Drawn(area).size()) << "the old pieces are gone";
  EXPECT_EQ(Boxes(area, chart::FoodMade).size(), 2u);
}

TEST_F(ChartTest, TheRunsChartsHaveAColumnForEveryKeptSpanAndTheDayInProgressHoweverLongTheRun) {
  // The four areas are made beside the fixture's own area, under the same canvas.
  GameObject* canvas = area->Parent();
  RunChartAreas areas{Area(canvas, "Food", {2000.f, 300.f}), Area(canvas, "Villagers", {2000.f, 150.f}),
                      Area(canvas, "Coins", {2000.f, 150.f}), Area(canvas, "Timeline", {2000.f, 240.f})};
  Chronicle c;
  for (int day = 1; day <= 400; ++day) {
    DayRecord d = Day(day, 5, 6, 3);
    d.coinsEarned = 2;
    // One hunger death in the whole run should give one mark on the time line, besides the two
    // moments marked below.
    d.diedOfHunger = day == 350 ? 1 : 0;
    c.KeepDay(d);
  }
  c.Mark({2, MomentKind::FirstHouse, 0});
  c.Mark({380, MomentKind::Blueprint, 4});
  c.today = Day(401, 1, 6, 3);
  DrawRunCharts(areas, c);
  // The kept columns, plus one for the day in progress.
  const size_t columns = c.Columns().size() + 1;
  EXPECT_LE(columns, Chronicle::kRecentDays + Chronicle::kOlderSpans + 1);
  const auto inProgress = Boxes(areas.food.Get(), chart::Faded(chart::FoodMade, chart::kInProgressAlpha));
  EXPECT_EQ(inProgress.size(), 1u);
  // The day in progress has its food bar in a faded colour, so the full and faded bars together
  // must make up the columns.
  EXPECT_EQ(Boxes(areas.food.Get(), chart::FoodMade).size() + inProgress.size(), columns);
  // One fewer than the columns, because the day in progress has no box in the full villagers
  // colour.
  EXPECT_EQ(Boxes(areas.villagers.Get(), chart::Villagers).size(), columns - 1);
  // A span's flows are shown per day: every kept column made 5 a day, as tall as the others.
  const auto made = Boxes(areas.food.Get(), chart::FoodMade);
  auto height = [](const RectTransform* r) { return r->anchorMax.y - r->anchorMin.y; };
  // A span of four days holds 4 * 5 = 20 food and must be drawn as 20 / 4 = 5. Drawing the sum
  // would make the folded columns tower over the single days.
  for (const RectTransform* bar : made) EXPECT_NEAR(height(bar), height(made.back()), 1e-4f);
  const std::vector<std::string> timeline = Labels(areas.timeline.Get());
  // The dash right after day 1 shows that the first column is a span of several days, as a run of
  // 400 days must have folded its oldest.
  EXPECT_TRUE(std::any_of(timeline.begin(), timeline.end(), [](const std::string& t) { return t.rfind("第1天-", 0) == 0; }))
      << "the time line starts with the run's first span";
  EXPECT_TRUE(Has(timeline, "第401天"));
  EXPECT_TRUE(Has(timeline, "首座房子"));
  int marks = 0;
  for (glm::vec4 color : {chart::FirstHouse, chart::HungerDeath, chart::Blueprint})
    for (GameObject* piece : Drawn(areas.timeline.Get()))
      if (auto* image = piece->GetComponent<Image>(); image && image->color == color && piece->name == "Chart Dot") ++marks;
  // The marks are the house on day 2, the death on day 350 and the blueprint on day 380; each of
  // the three rows adds a dot of its own colour as its key.
  EXPECT_EQ(marks, 3 + 3) << "one mark for each moment and death, and the rows' own keys";
}

TEST(RunSummary, TellsTheRunInTheLanguageShown) {
  App app;
  Chronicle c;
  DayRecord one = Day(1, 4, 6, 3), two = Day(2, 6, 8, 5);
  two.diedOfHunger = 2;
  two.recipesDiscovered = 1;
  c.KeepDay(one);
  c.KeepDay(two);
  c.today = Day(3, 1, 0, 3);
  c.today.diedInBattle = 1;
  c.seed = 77u;
  // Today counts for food, 4 + 6 + 1 = 11, and for the battle death, but not for the days
  // survived. The most villagers is the larger peak, 5, and not today's 3.
  EXPECT_EQ(RunSummaryText(c), "坚持了 2 天\n村民最多时: 5\n一共做出食物: 11\n发现的配方: 1\n死因: 饿死 2, 战死 1");
  EXPECT_EQ(SeedText(c), "种子: 77");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(RunSummaryText(c),
            "Days survived: 2\nMost villagers at once: 5\nFood made in all: 11\nRecipes discovered: 1\n"
            "Causes of death: 2 starved, 1 fell in battle");
  // A record without a seed shows a dash, so it cannot be mistaken for a seed of 0.
  EXPECT_EQ(SeedText(Chronicle{}), "Seed: -");
  SetCurrentLanguage(Language::Chinese);
  // With no deaths a sentence of its own takes the place of the counts.
  EXPECT_NE(RunSummaryText(Chronicle{}).find("没有人死去"), std::string::npos);
}

// Builds the pad from bare parts, with a start action that only counts its calls, so a test can
// see whether a game would have begun without loading one.
class SeedPadTest : public ServicedAppTest {
 protected:
  SeedPadTest() {
    // The builder runs when the scene is loaded, so entry is null until the load below.
    app.RegisterScene("Menu", [this](Scene& s) {
      GameObject* panel = s.Create("Seed Panel");
      entry = panel->AddComponent<SeedEntry>();
      entry->display = s.Create("Seed Display", panel)->AddComponent<Text>();
      entry->startButton = s.Create("Seed Start Button", panel)->AddComponent<Button>();
      entry->startNewGame = [this] { ++newGames; };
    });
    app.LoadSceneNow("Menu");
  }
  std::string Shows() const { return entry->display->text(); }
  SeedEntry* entry = nullptr;
  int newGames = 0;
};

TEST_F(SeedPadTest, TypesUpToNineDigitsAndStartsOnlyWithSome) {
  entry->Open();
  EXPECT_EQ(Shows(), "输入数字");
  EXPECT_FALSE(entry->startButton->interactable);
  // Start has to refuse by itself: this call goes past the button, whose disabled state would not
  // stop it.
  entry->Start();
  EXPECT_EQ(newGames, 0);

  // The two zeros are dropped, 1 to 9 fill the nine places, and the last 9 is turned away. Even
  // 999999999 fits in 32 unsigned bits.
  for (int digit : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}) entry->Type(digit);
  EXPECT_EQ(Shows(), "123456789") << "leading zeros say nothing, and a tenth digit does not fit";
  entry->Erase();
  // Erasing has left room for one more digit, so 10 is refused for not being a single digit and
  // not for lack of space.
  entry->Type(10);
  EXPECT_EQ(Shows(), "12345678");
  EXPECT_TRUE(entry->startButton->interactable);

  entry->Start();
  EXPECT_EQ(newGames, 1);
  // The typed number is left as the pending seed for the new run to take, and the panel hides
  // itself.
  EXPECT_EQ(RunSeed::pending.Get(), 12345678u);
  EXPECT_FALSE(entry->gameObject()->activeSelf());
}

TEST_F(SeedPadTest, OpensEmptyEveryTime) {
  entry->Open();
  entry->Type(5);
  // Closing without starting must throw the 5 away, or it would still be there at the next
  // opening.
  entry->Close();
  entry->Open();
  EXPECT_FALSE(entry->Typed());
  EXPECT_EQ(Shows(), "输入数字");
}

}  // namespace
}  // namespace cb::testing

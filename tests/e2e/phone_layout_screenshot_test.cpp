// What a player sees on a desktop window and on a phone held sideways, drawn by the real desktop
// program off-screen and read back from the picture's probe: the screens that stop play (the meal,
// the pause menus; game over in tests/content/hud_scene_test.cpp, as a loaded game cannot reach it) fit below the top strip with no tutorial showing, the meal card leaves
// no room for a row it hides, the main menu closes up around a hidden button, the drop preview
// keeps to its text and off the carried piece, and the top bar's captions keep clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/picture.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

json Click(const std::string& name) { return {{"cmd", "click"}, {"name", name}}; }
json Advance(double seconds) { return {{"cmd", "advance"}, {"seconds", seconds}}; }
json Frames(int count) { return {{"cmd", "frames"}, {"count", count}}; }
json Pointer(const std::string& action, int x, int y) { return {{"cmd", "pointer"}, {"action", action}, {"x", x}, {"y", y}}; }

std::string Lines(const std::vector<json>& commands) {
  std::string text;
  for (const json& c : commands) text += c.dump() + "\n";
  return text;
}

// The days before the one on show, played headless: each ends at its meal and resumes.
std::vector<json> Days(int days, double thenSeconds) {
  std::vector<json> out;
  for (int i = 0; i < days; ++i) {
    out.push_back(Advance(122));
    out.push_back(Click("Resume Button"));
  }
  out.push_back(Advance(thenSeconds));
  return out;
}

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  bool Overlaps(const Rect& o) const { return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1; }
};

Rect RectOf(const json& r) {
  const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
  return {x, y, x + w, y + h};
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << "]";
}

struct WindowSize {
  int width, height;
  std::string Arg() const { return std::to_string(width) + "x" + std::to_string(height); }
  // Pixels per canvas unit (1920x1080 reference, matched half by width and half by height).
  float Scale() const { return std::sqrt(width / 1920.f * (height / 1080.f)); }
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.Arg(); }

// One picture of the desktop program: a fresh store, optionally in English, optionally a game
// played headless first and loaded from the menu, then the shot's own commands.
class Shot {
 public:
  Shot() : dir_(TempDir()) {}
  ~Shot() { std::filesystem::remove_all(dir_); }

  bool english = false;
  std::vector<json> played;  // headless first; the picture then loads this game
  std::string scene = "CityBuilder";

  // Returns "" or why there is no picture to look at.
  std::string Take(WindowSize size, const std::vector<json>& commands) {
    const std::string prefs = dir_ + "/prefs.sqlite3";
    if (english) {
      ProgramResult r = RunCitybuilder({"--headless", "--automation", "--scene", "Menu", "--prefs", prefs},
                                       Lines({Frames(3), Click("Settings Button"), Click("Language Button")}));
      if (r.exitCode != 0) return "switching the language: " + r.err;
    }
    std::vector<json> script{Frames(3)};
    std::string startScene = scene;
    if (!played.empty()) {
      ProgramResult r = RunCitybuilder(
          {"--headless", "--automation", "--seed", "1", "--scene", "CityBuilder", "--prefs", prefs}, Lines(played));
      if (r.exitCode != 0) return "playing headless: " + r.err;
      if (scene == "CityBuilder") {
        startScene = "Menu";
        script.push_back(Click("Load Game Button"));
        script.push_back(Frames(3));
      }
    }
    script.insert(script.end(), commands.begin(), commands.end());
    const std::string scriptPath = dir_ + "/shot.jsonl";
    std::ofstream(scriptPath) << Lines(script);
    const std::string png = dir_ + "/shot.png";
    ProgramResult shot = RunCitybuilder({"--scene", startScene, "--seed", "1", "--prefs", prefs, "--window", size.Arg(),
                                         "--script", scriptPath, "--screenshot", png, "--frames", "3"},
                                        "", {"SDL_VIDEODRIVER=offscreen"});
    if (shot.exitCode != 0 && !std::filesystem::exists(png)) return "skip";
    if (shot.exitCode != 0) return "the program failed: " + shot.err;
    if (!picture.Load(png)) return "no picture";
    std::ifstream in(png + ".json");
    if (!in) return "no probe";
    probe = json::parse(in);
    return "";
  }

  // The drawn interface element named `object` (the last drawn, the top-most), if any.
  std::optional<Rect> Panel(const std::string& object) const {
    std::optional<Rect> found;
    for (const json& p : probe["panels"])
      if (p["object"] == object) found = RectOf(p["rect"]);
    return found;
  }
  std::optional<Rect> Label(const std::string& object) const {
    std::optional<Rect> found;
    for (const json& l : probe["labels"])
      if (l["object"] == object) found = RectOf(l);
    return found;
  }
  // Every drawn element whose name ends with `suffix`.
  std::vector<std::string> PanelsEndingWith(const std::string& suffix) const {
    std::vector<std::string> names;
    for (const json& p : probe["panels"]) {
      const std::string name = p["object"];
      if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        names.push_back(name);
    }
    return names;
  }

  Picture picture;
  json probe;

 private:
  std::string dir_;
};

#define TAKE_OR_SKIP(shot, size, commands)                                                              \
  do {                                                                                                  \
    const std::string why = (shot).Take(size, commands);                                                \
    if (why == "skip") GTEST_SKIP() << "SDL's off-screen driver cannot make an OpenGL context here";   \
    ASSERT_EQ(why, "");                                                                                 \
  } while (false)

const std::vector<WindowSize> kSizes{{1280, 720}, {844, 390}};
std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) { return info.param.Arg(); }

// ---- The screens that stop play.

struct ModalScreen {
  std::string name;
  std::string card;  // the card that must be drawn
  std::vector<json> played;
  std::vector<json> commands;
  bool english = false;
  std::vector<std::string> hidden{};  // drawn elements that must not be
};

std::vector<ModalScreen> ModalScreens() {
  return {
      {"FirstMeal", "Hunger Card", Days(0, 117), {Advance(5), Frames(3)}},
      {"FirstMealInEnglish", "Hunger Card", Days(0, 117), {Advance(5), Frames(3)}, true},
      {"ThirdMeal", "Hunger Card", Days(2, 117), {Advance(5), Frames(3)}},
      {"PauseMenu", "Pause Menu Card", {}, {Click("Pause Menu Button"), Frames(3)}},
      {"PauseSettings", "Pause Settings Panel Card", {}, {Click("Pause Menu Button"), Click("Pause Settings Button"), Frames(3)},
       false, {"Pause Menu Card"}},
      {"PausePanel", "Pause Panel Card", {}, {Click("Pause Button"), Frames(3)}},
      {"Chronicle", "Chronicle Card", {}, {Click("Pause Menu Button"), Click("Chronicle Button"), Frames(3)}},
      {"ChronicleInEnglish", "Chronicle Card", {}, {Click("Pause Menu Button"), Click("Chronicle Button"), Frames(3)}, true},
  };
}

struct ModalCase {
  ModalScreen screen;
  WindowSize size;
};

std::vector<ModalCase> ModalCases() {
  std::vector<ModalCase> cases;
  for (const ModalScreen& s : ModalScreens())
    for (WindowSize size : kSizes) cases.push_back({s, size});
  return cases;
}

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.screen.name << " at " << c.size.Arg(); }

class ModalScreenLayout : public ::testing::TestWithParam<ModalCase> {};

TEST_P(ModalScreenLayout, TheCardFitsBelowTheTopStripAndNoTutorialShows) {
  const ModalCase& c = GetParam();
  Shot shot;
  shot.english = c.screen.english;
  shot.played = c.screen.played;
  // The board behind every one of these screens has a tutorial to show (the first, dragging).
  TAKE_OR_SKIP(shot, c.size, c.screen.commands);
  const std::optional<Rect> card = shot.Panel(c.screen.card);
  ASSERT_TRUE(card) << c.screen.card << " is not drawn";
  const std::optional<Rect> strip = shot.Panel("Top Bar");
  ASSERT_TRUE(strip);
  EXPECT_GE(card->y0, strip->y1 + 1) << c.screen.card << " " << *card << " covers the top strip " << *strip;
  EXPECT_LE(card->y1, c.size.height) << c.screen.card << " " << *card << " runs off the window's bottom";
  EXPECT_GE(card->x0, 0.f);
  EXPECT_LE(card->x1, c.size.width);
  // Every label of the card stays on it.
  for (const json& l : shot.probe["labels"]) {
    const Rect r = RectOf(l);
    if (r.Overlaps(*card)) {
      EXPECT_TRUE(r.x0 >= card->x0 - 1 && r.x1 <= card->x1 + 1 && r.y0 >= card->y0 - 1 && r.y1 <= card->y1 + 1)
          << l["object"] << " \"" << l["text"].get<std::string>() << "\" " << r << " leaves the card " << *card;
    }
  }
  EXPECT_EQ(shot.PanelsEndingWith(" Tutorial"), std::vector<std::string>{}) << "a tutorial over a modal screen";
  EXPECT_FALSE(shot.Panel("Tutorial Next Button")) << "the tutorial's button over a modal screen";
  for (const std::string& hidden : c.screen.hidden) EXPECT_FALSE(shot.Panel(hidden)) << hidden << " shows under the card";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ModalScreenLayout, ::testing::ValuesIn(ModalCases()), [](const auto& info) {
  return info.param.screen.name + "_" + info.param.size.Arg();
});

// After the first meal the rule of the meal is hidden: the chart follows the outcome closely, with
// no empty room where the rule was.
class MealCardRows : public ::testing::TestWithParam<WindowSize> {};

TEST_P(MealCardRows, AHiddenRuleLeavesNoGapBetweenTheOutcomeAndTheChart) {
  const WindowSize size = GetParam();
  auto chartTop = [](const Shot& shot) {
    float top = 1e9f;
    for (const json& l : shot.probe["labels"])
      if (l["object"] == "Chart Label") top = std::min(top, RectOf(l).y0);
    return top;
  };
  Shot first, third;
  first.played = Days(0, 117);
  third.played = Days(2, 117);
  TAKE_OR_SKIP(first, size, (std::vector<json>{Advance(5), Frames(3)}));
  TAKE_OR_SKIP(third, size, (std::vector<json>{Advance(5), Frames(3)}));
  const std::optional<Rect> rule = first.Label("First Meal Text");
  ASSERT_TRUE(rule) << "the first meal explains the rule";
  EXPECT_FALSE(third.Label("First Meal Text")) << "only the first meal explains it";
  const std::optional<Rect> outcome = third.Label("Outcome Text");
  ASSERT_TRUE(outcome);
  const float gap = chartTop(third) - outcome->y1;
  EXPECT_GE(gap, 0.f) << "the chart starts below the outcome";
  EXPECT_LE(gap, 40.f * size.Scale()) << "room is left for the hidden rule";
  EXPECT_LT(third.Panel("Hunger Card")->Height(), first.Panel("Hunger Card")->Height() - rule->Height() + 1);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MealCardRows, ::testing::ValuesIn(kSizes), SizeName);

// ---- The main menu: with no saved game the load button is hidden and the buttons below it move up;
// with one it stands between New Game and Settings. Every button keeps its name.

class MenuColumn : public ::testing::TestWithParam<WindowSize> {};

TEST_P(MenuColumn, ClosesUpAroundTheHiddenLoadButton) {
  const WindowSize size = GetParam();
  Shot fresh, saved;
  fresh.scene = saved.scene = "Menu";
  saved.played = Days(1, 5);
  TAKE_OR_SKIP(fresh, size, {Frames(3)});
  TAKE_OR_SKIP(saved, size, {Frames(3)});
  for (const char* name : {"New Game Button", "Settings Button", "Quit Button"}) {
    ASSERT_TRUE(fresh.Panel(name)) << name;
    ASSERT_TRUE(saved.Panel(name)) << name;
  }
  EXPECT_FALSE(fresh.Panel("Load Game Button"));
  ASSERT_TRUE(saved.Panel("Load Game Button"));

  const Rect newGame = *fresh.Panel("New Game Button"), settings = *fresh.Panel("Settings Button"),
             quit = *fresh.Panel("Quit Button");
  const float step = quit.y0 - settings.y1;
  EXPECT_GT(step, 0.f);
  EXPECT_NEAR(settings.y0 - newGame.y1, step, 1.5f) << "an empty slot between New Game and Settings";
  EXPECT_NEAR(saved.Panel("New Game Button")->y0, newGame.y0, 1.f) << "New Game stays where it is";
  const Rect load = *saved.Panel("Load Game Button");
  EXPECT_NEAR(load.y0 - saved.Panel("New Game Button")->y1, step, 1.5f);
  EXPECT_NEAR(saved.Panel("Settings Button")->y0 - load.y1, step, 1.5f);
  // The seed button stays beside New Game.
  ASSERT_TRUE(fresh.Panel("Seed Game Button"));
  EXPECT_NEAR(fresh.Panel("Seed Game Button")->y0, newGame.y0, 1.f);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MenuColumn, ::testing::ValuesIn(kSizes), SizeName);

// ---- The drop preview while a villager is carried over a tree: a box sized to its text, inside the
// window, never over the carried villager.

class DropPreviewBox : public ::testing::TestWithParam<WindowSize> {};

TEST_P(DropPreviewBox, KeepsToItsTextAndOffTheCarriedPiece) {
  const WindowSize size = GetParam();
  // The same board points on both windows: a villager by the berries, carried onto the near tree.
  const std::vector<std::pair<int, int>> path =
      size.width == 1280 ? std::vector<std::pair<int, int>>{{576, 340}, {540, 345}, {490, 355}, {440, 362}, {410, 365}}
                         : std::vector<std::pair<int, int>>{{388, 184}, {370, 186}, {340, 190}, {310, 193}, {297, 195}};
  std::vector<json> commands{Frames(3), Pointer("move", path[0].first, path[0].second), Frames(3),
                             Pointer("down", path[0].first, path[0].second), Frames(3)};
  for (size_t i = 1; i < path.size(); ++i) {
    commands.push_back(Pointer("move", path[i].first, path[i].second));
    commands.push_back(Frames(3));
  }
  commands.push_back(Frames(10));
  Shot shot;
  TAKE_OR_SKIP(shot, size, commands);

  const std::optional<Rect> box = shot.Panel("Recipe Preview");
  ASSERT_TRUE(box) << "the preview names what the drop would start";
  const std::optional<Rect> text = shot.Label("Recipe Preview Text");
  ASSERT_TRUE(text);
  EXPECT_GE(box->x0, 0.f);
  EXPECT_GE(box->y0, 0.f);
  EXPECT_LE(box->x1, size.width);
  EXPECT_LE(box->y1, size.height);
  // A line like "木头或树苗 · 6 秒 · 用掉 树 (5 次)" is about 400 canvas units, not the old fixed 700.
  EXPECT_LT(box->Width(), 560.f * size.Scale()) << *box;

  // The carried villager: the one drawn nearest the pointer.
  const float px = static_cast<float>(path.back().first), py = static_cast<float>(path.back().second);
  std::optional<Rect> carried;
  float nearest = 1e9f;
  for (const json& m : shot.probe["meshes"]) {
    if (m["mesh"] != "villager") continue;
    const float dx = m["x"].get<float>() - px, dy = m["y"].get<float>() - py;
    if (dx * dx + dy * dy < nearest) {
      nearest = dx * dx + dy * dy;
      carried = RectOf(m["drawn"]);
    }
  }
  ASSERT_TRUE(carried);
  EXPECT_FALSE(box->Overlaps(*carried)) << "the preview " << *box << " covers the carried villager " << *carried;
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, DropPreviewBox, ::testing::ValuesIn(kSizes), SizeName);

// ---- The top bar in English, whose captions are the longest: on a phone the captions are drawn
// larger than their canvas size, and "Villagers" must still end clear of the idle button.

class TopBarCaptions : public ::testing::TestWithParam<WindowSize> {};

TEST_P(TopBarCaptions, TheVillagersCaptionEndsClearOfTheIdleButton) {
  const WindowSize size = GetParam();
  Shot shot;
  shot.english = true;
  TAKE_OR_SKIP(shot, size, {Frames(3)});
  const std::optional<Rect> caption = shot.Label("People Text Caption");
  const std::optional<Rect> idle = shot.Panel("Idle Villagers Button");
  ASSERT_TRUE(caption && idle);
  // The caption's ink: the rightmost column, from its start to the button, with a pixel far from
  // the bar's colour just left of the caption.
  const std::array<float, 3> bar = shot.picture.At(caption->x0 - 4, caption->y0 + caption->Height() / 2);
  int rightmost = -1;
  for (int x = static_cast<int>(caption->x0); x < static_cast<int>(idle->x0); ++x)
    for (int y = static_cast<int>(caption->y0); y < static_cast<int>(caption->y1); ++y)
      if (Distance(shot.picture.Pixel(x, y), bar) > 0.35f) rightmost = x;
  ASSERT_GT(rightmost, static_cast<int>(caption->x0)) << "the caption is drawn";
  EXPECT_LE(rightmost, static_cast<int>(idle->x0) - 4) << "\"Villagers\" runs up to the idle button at " << idle->x0;
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, TopBarCaptions, ::testing::ValuesIn(kSizes), SizeName);

// The chronicle panel, below the top strip, closes by a mouse click on its close button (not only
// through the interface's click command), back to the pause menu it was opened from.
class ChroniclePanelClose : public ::testing::TestWithParam<WindowSize> {};

TEST_P(ChroniclePanelClose, AMouseClickOnCloseLeavesThePauseMenu) {
  const WindowSize size = GetParam();
  const std::vector<json> open{Click("Pause Menu Button"), Click("Chronicle Button"), Frames(3)};
  Shot opened;
  TAKE_OR_SKIP(opened, size, open);
  const std::optional<Rect> close = opened.Panel("Close Chronicle Button");
  ASSERT_TRUE(close) << "the close button is drawn";
  ASSERT_TRUE(opened.Panel("Chronicle Card"));
  const int x = static_cast<int>((close->x0 + close->x1) / 2), y = static_cast<int>((close->y0 + close->y1) / 2);
  std::vector<json> clicked = open;
  for (const json& step : {Pointer("move", x, y), Pointer("down", x, y), Pointer("up", x, y), Frames(3)})
    clicked.push_back(step);
  Shot closed;
  TAKE_OR_SKIP(closed, size, clicked);
  EXPECT_FALSE(closed.Panel("Chronicle Card")) << "still open after a click at " << x << "," << y;
  EXPECT_TRUE(closed.Panel("Pause Menu Card")) << "back to the pause menu";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ChroniclePanelClose, ::testing::ValuesIn(kSizes), SizeName);

// ---- The coming meal's forecast beside the food counter: on a phone it is drawn at the smallest
// text size, where it can shrink no further, and it must still keep to one line inside its cell,
// in Chinese and in English, for the start's hungry village and for a big one.

struct ForecastCase {
  WindowSize size;
  bool english;
  int addedVillagers;  // beside the start's three, with its six food
  std::string text;
};

void PrintTo(const ForecastCase& c, std::ostream* out) { *out << c.text << " at " << c.size.Arg(); }

std::vector<ForecastCase> ForecastCases() {
  std::vector<ForecastCase> cases;
  for (WindowSize size : kSizes) {
    cases.push_back({size, false, 3, "下一餐需 12 份 · 3 人会挨饿"});
    cases.push_back({size, true, 3, "Needs 12 food · 3 go hungry"});
    cases.push_back({size, false, 100, "下一餐需 206 份 · 100 人会挨饿"});
    cases.push_back({size, true, 100, "Needs 206 food · 100 go hungry"});
  }
  return cases;
}

class MealForecastLine : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(MealForecastLine, KeepsToOneLineInsideItsCell) {
  const ForecastCase& c = GetParam();
  Shot shot;
  shot.english = c.english;
  std::vector<json> commands;
  for (int i = 0; i < c.addedVillagers; ++i)
    commands.push_back({{"cmd", "spawn"}, {"element", 0}, {"x", -9 + (i % 10) * 2}, {"z", -9 + (i / 10) * 2}});
  commands.push_back(Frames(3));
  TAKE_OR_SKIP(shot, c.size, commands);
  const std::optional<Rect> label = shot.Label("Meal Forecast Text");
  ASSERT_TRUE(label);
  std::string text;
  float pixelSize = 0.f;
  for (const json& l : shot.probe["labels"])
    if (l["object"] == "Meal Forecast Text") {
      text = l["text"];
      pixelSize = l["pixelSize"];
    }
  ASSERT_EQ(text, c.text);
  // The text's ink: the forecast's warm red of a hungry village (the caption above is white, the
  // meal's slider yellow, the villagers' icon blue), from the label's left edge to well past its
  // right one and a line above and below it.
  auto warm = [](const std::array<float, 3>& c) { return c[0] > 0.35f && c[0] > 1.4f * c[1] && c[0] > 1.4f * c[2]; };
  int right = -1, top = 1 << 20, bottom = -1;
  const int y0 = std::max(static_cast<int>(label->y0 - pixelSize), 0), y1 = static_cast<int>(label->y1 + pixelSize);
  for (int x = static_cast<int>(label->x0); x < static_cast<int>(label->x1 + 3 * pixelSize); ++x)
    for (int y = y0; y <= y1; ++y)
      if (warm(shot.picture.Pixel(x, y))) {
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GT(right, static_cast<int>(label->x0)) << "the forecast is drawn";
  EXPECT_LE(right, static_cast<int>(label->x1)) << "runs past its cell, toward the villagers' counter";
  EXPECT_LE(bottom - top, 1.3f * pixelSize) << "more than one line of " << pixelSize << " px";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MealForecastLine, ::testing::ValuesIn(ForecastCases()), [](const auto& info) {
  const ForecastCase& c = info.param;
  return std::string(c.english ? "English" : "Chinese") + (c.addedVillagers > 10 ? "BigVillage" : "") + "At" +
         c.size.Arg();
});

}  // namespace
}  // namespace cb::test

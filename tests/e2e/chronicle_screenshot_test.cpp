// The chronicle panel after a few days, drawn by the real desktop program in a phone-sized window
// (844x390, landscape): every label of its charts is on the screen and has ink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/picture.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

// Writes one JSON command per line, the form used both for the piped input and for the script
// file.
std::string Lines(std::initializer_list<json> commands) {
  std::string text;
  for (const json& c : commands) text += c.dump() + "\n";
  return text;
}

TEST(ChronicleScreenshot, ThePanelReadsOnAPhoneInLandscape) {
  const std::string dir = TempDir();
  const std::string prefs = dir + "/prefs.sqlite3";
  // Four days played headless, fast: food made, sold, eaten; the saved board and its record stay.
  std::string days = Lines({{{"cmd", "frames"}, {"count", 3}}});
  // Day n spawns 2n pieces, so 2, 4, 6 and 8, which makes the days differ in the charts. On day 4
  // they run from x = -2.0 to 1.5.
  for (int day = 1; day <= 4; ++day) {
    for (int i = 0; i < 2 * day; ++i)
      days += Lines({{{"cmd", "spawn"}, {"element", 6}, {"x", -2.0 + 0.5 * i}, {"z", 3.0}}});
    // The advance has to reach the meal screen, whose Resume Button starts the next day. Four
    // rounds close four days and leave the fifth in progress, which the label check below relies
    // on.
    days += Lines({{{"cmd", "advance"}, {"seconds", 121}}, {{"cmd", "click"}, {"name", "Resume Button"}}});
  }
  ProgramResult played =
      RunCitybuilder({"--headless", "--automation", "--seed", "3", "--scene", "CityBuilder", "--prefs", prefs}, days);
  ASSERT_EQ(played.exitCode, 0) << played.err;

  const std::string script = dir + "/open.jsonl";
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before the program opens it.
  std::ofstream(script) << Lines({{{"cmd", "frames"}, {"count", 3}},
                                  {{"cmd", "click"}, {"name", "Load Game Button"}},
                                  {{"cmd", "frames"}, {"count", 5}},
                                  {{"cmd", "click"}, {"name", "Pause Menu Button"}},
                                  {{"cmd", "click"}, {"name", "Chronicle Button"}}});
  const std::string png = dir + "/chronicle.png";
  // Shares only the preferences file with the headless run, and loads the board from there through
  // the menu.
  ProgramResult shot = RunCitybuilder({"--window", "844x390", "--prefs", prefs, "--script", script, "--screenshot",
                                       png, "--frames", "3"},
                                      "", {"SDL_VIDEODRIVER=offscreen"});
  // Skips only if the run failed without leaving a picture; a failure that did produce one goes on
  // to the assertion below.
  if (shot.exitCode != 0 && !std::filesystem::exists(png))
    GTEST_SKIP() << "SDL's off-screen driver cannot make an OpenGL context here: " << shot.err;
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  Picture picture;
  ASSERT_TRUE(picture.Load(png));
  EXPECT_EQ(picture.width, 844);
  EXPECT_EQ(picture.height, 390);
  // The file beside the picture lists each label's object name, text and rectangle, which is
  // compared with the picture's pixels.
  std::ifstream in(png + ".json");
  const json probe = json::parse(in);

  int chartLabels = 0;
  bool header = false, firstDay = false, today = false;
  for (const json& label : probe["labels"]) {
    const std::string object = label["object"];
    if (object != "Chart Label" && object != "Chronicle Header" && object != "Chronicle Title") continue;
    const float x0 = label["x"], y0 = label["y"], w = label["width"], h = label["height"];
    const std::string text = label["text"];
    // Allows one pixel over the right and bottom edges for rounding, so a right edge of 845 still
    // passes.
    EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= picture.width + 1 && y0 + h <= picture.height + 1)
        << object << " \"" << text << "\" leaves the screen at " << x0 << "," << y0 << " " << w << "x" << h;
    EXPECT_GE(h, 12.f) << "\"" << text << "\" is too small to read on a phone";
    // Ink is counted only in rectangles of at least 4 by 4 that lie wholly inside the picture,
    // without that extra pixel.
    if (w >= 4 && h >= 4 && x0 >= 0 && y0 >= 0 && x0 + w <= picture.width && y0 + h <= picture.height) {
      EXPECT_GE(InkIn(picture, x0, y0, w, h), 8) << object << " \"" << text << "\" is blank";
    }
    chartLabels += object == "Chart Label";
    firstDay |= text == "第1天";
    today |= text == "第5天";
    // The second run gets no --seed, so the 3 shown here must come from the stored record of the
    // first.
    header |= object == "Chronicle Header" && text.find("种子: 3") != std::string::npos;
  }
  EXPECT_GT(chartLabels, 20) << "the charts' titles, keys, scales and days";
  EXPECT_TRUE(header) << "the header names the run's seed";
  EXPECT_TRUE(firstDay && today) << "the time line runs from the first day to the day in progress";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cb::test

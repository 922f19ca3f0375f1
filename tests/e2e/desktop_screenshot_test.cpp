// The real desktop program on the game scene, drawn without a screen (SDL's off-screen driver, or
// a virtual X server when that cannot make a context): the picture must show the board, the
// elements on it and the interface's labels where the program says they are.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/picture.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

bool HasXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs the desktop program on the game scene (a fresh store, seed 1) and reads back its picture and
// probe. Skips the test where no OpenGL context can be made.
class ShotOfTheGameScene {
 protected:
  void Shoot(const std::vector<std::string>& extraArgs = {}) {
    dir = TempDir();
    png = dir + "/board.png";
    std::vector<std::string> args{"--scene", "CityBuilder", "--screenshot", png, "--frames", "20",
                                  "--prefs", dir + "/prefs.sqlite3", "--seed", "1"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ProgramResult run = RunCitybuilder(args, "", {"SDL_VIDEODRIVER=offscreen"});
    if (run.exitCode != 0 && HasXvfbRun()) {
      // No EGL context off-screen here: draw into a virtual X server instead.
      std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' '" + std::string(CB_CITYBUILDER_EXE) + "'";
      for (const std::string& a : args) cmd += " '" + a + "'";
      cmd += " >/dev/null 2>&1";
      run.exitCode = std::system(cmd.c_str()) == 0 ? 0 : 1;
    }
    if (run.exitCode != 0 && !std::filesystem::exists(png))
      GTEST_SKIP() << "neither SDL's off-screen driver nor xvfb-run can make an OpenGL context here: " << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(picture.Load(png)) << png;
    std::ifstream in(png + ".json");
    ASSERT_TRUE(in) << "no probe next to the picture";
    probe = nlohmann::json::parse(in);
  }
  void RemoveShot() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  std::string dir, png;
  Picture picture;
  nlohmann::json probe;
};

class DesktopScreenshot : public ::testing::Test, protected ShotOfTheGameScene {
 protected:
  void SetUp() override { Shoot(); }
  void TearDown() override { RemoveShot(); }
};

TEST_F(DesktopScreenshot, BoardElementsAndLabelsAreWhereTheSceneSays) {
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  EXPECT_EQ(probe["width"], picture.width);

  // The board: grass green on a bare spot.
  ASSERT_TRUE(probe.contains("floor"));
  auto floor = picture.At(probe["floor"]["x"], probe["floor"]["y"]);
  EXPECT_GT(floor[1], floor[0]) << "green above red";
  EXPECT_GT(floor[1], floor[2]) << "green above blue";

  // The starting board's villagers stand out from the grass where they are projected.
  int villagers = 0;
  for (const auto& m : probe["meshes"]) {
    if (m["mesh"] != "villager" || m["underInterface"].get<bool>()) continue;
    ++villagers;
    auto at = picture.At(m["x"], m["y"]);
    EXPECT_GT(Distance(at, floor), 0.25f) << "villager at " << m["x"] << "," << m["y"];
  }
  EXPECT_GE(villagers, 3);

  // Every visible label has ink in its rectangle: some pixels far from the rectangle's backdrop.
  ASSERT_FALSE(probe["labels"].empty());
  for (const auto& label : probe["labels"]) {
    float x0 = label["x"], y0 = label["y"], w = label["width"], h = label["height"];
    if (w < 4 || h < 4 || x0 < 0 || y0 < 0 || x0 + w > picture.width || y0 + h > picture.height) continue;
    auto corner = picture.At(x0 + 2, y0 + 2);
    int ink = 0;
    for (float y = y0; y < y0 + h; y += 1.f)
      for (float x = x0; x < x0 + w; x += 1.f) {
        const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3];
        std::array<float, 3> c{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
        if (Distance(c, corner) > 0.35f) ++ink;
      }
    EXPECT_GE(ink, 8) << "label " << label["object"] << " \"" << label["text"].get<std::string>() << "\" is blank";
  }
}

// The board at the default camera, on a desktop window and on a phone-sized one: no starting piece
// and no spot where a reward or a purchase can land lies under any drawn interface element.
struct WindowSize {
  int width, height;
};

class BoardLayout : public ::testing::TestWithParam<WindowSize>, protected ShotOfTheGameScene {
 protected:
  void SetUp() override {
    Shoot({"--window", std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height)});
  }
  void TearDown() override { RemoveShot(); }
};

struct Box {
  float x0, y0, x1, y1;
  explicit Box(const nlohmann::json& r)
      : x0(r["x"]), y0(r["y"]), x1(x0 + r["width"].get<float>()), y1(y0 + r["height"].get<float>()) {}
  // Sharing more than a pixel's sliver: touching edges do not count.
  bool Overlaps(const Box& o) const { return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << "]";
}

TEST_P(BoardLayout, StartingPiecesAndLandingSpotsAreClearOfTheInterface) {
  ASSERT_EQ(probe["width"], GetParam().width);
  ASSERT_EQ(probe["height"], GetParam().height);
  ASSERT_FALSE(probe["panels"].empty());
  int pieces = 0;
  for (const auto& m : probe["meshes"]) {
    if (m["mesh"] == "floor") continue;
    ++pieces;
    Box piece(m["rect"]);
    for (const auto& p : probe["panels"])
      EXPECT_FALSE(piece.Overlaps(Box(p["rect"]))) << m["object"] << " " << piece << " lies under "
                                                   << p["object"] << " " << Box(p["rect"]);
  }
  EXPECT_GE(pieces, 10) << "the starting board is drawn";

  // Every kind that can land in an area, standing anywhere in it and drawn to the top of its name
  // label, is on the screen and under no interface element.
  ASSERT_EQ(probe["landing"].size(), 2u) << "reward and purchase areas";
  const Box window(nlohmann::json{{"x", 0}, {"y", 0}, {"width", GetParam().width}, {"height", GetParam().height}});
  for (const auto& area : probe["landing"]) {
    ASSERT_FALSE(area["bands"].empty()) << area["name"] << " has room";
    ASSERT_FALSE(area["kinds"].empty()) << area["name"];
    for (const auto& band : area["bands"]) {
      const Box drawn(band["drawn"]);
      const Box ground(band["rect"]);
      EXPECT_TRUE(ground.Inside(drawn)) << "the drawn pieces cover the ground they stand on";
      EXPECT_LT(drawn.y0, ground.y0 - 20) << "the drawn box reaches above the ground: the pieces' height and labels";
      EXPECT_TRUE(drawn.Inside(window)) << area["name"] << " " << drawn << " runs off the window";
      for (const auto& p : probe["panels"]) {
        const Box panel(p["rect"]);
        EXPECT_FALSE(panel.Overlaps(drawn)) << p["object"] << " " << panel << " covers a " << area["name"]
                                            << " landing there, drawn " << drawn << " over ground " << ground;
      }
    }
  }
}

// However small the window, no text of the interface is drawn below the smallest size a phone's
// screen reads at arm's length.
TEST_P(BoardLayout, NoTextIsDrawnBelowElevenPixels) {
  ASSERT_FALSE(probe["labels"].empty());
  for (const auto& label : probe["labels"])
    EXPECT_GE(label["pixelSize"].get<float>(), 11.f - 1e-3f) << label["object"] << " \"" << label["text"].get<std::string>() << "\"";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, BoardLayout, ::testing::Values(WindowSize{1280, 720}, WindowSize{844, 390}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// One piece of every kind of the catalogue on the board at the default camera, in two rows near
// the camera and two far from it (clear of the volcano, which would sell them).
class DesktopScreenshotOfEveryKind : public ::testing::Test, protected ShotOfTheGameScene {
 protected:
  void SetUp() override {
    ProgramResult run = RunCitybuilder({"--headless", "--automation"}, "{\"cmd\":\"catalogue\"}\n");
    for (const std::string& line : run.OutLines()) {
      nlohmann::json reply = nlohmann::json::parse(line, nullptr, false);
      if (reply.contains("catalogue"))
        for (const auto& e : reply["catalogue"]["elements"]) kinds.push_back(e["name"]);
    }
    std::vector<std::pair<float, float>> slots;
    for (float z : {-8.f, -6.3f})
      for (int i = 0; i < 10; ++i) slots.emplace_back(-9.f + 2.f * static_cast<float>(i), z);
    for (float z : {6.3f, 8.f})
      for (int i = 0; i < 8; ++i) slots.emplace_back(-9.f + 2.f * static_cast<float>(i), z);
    scriptDir = TempDir();
    const std::string script = scriptDir + "/every_kind.jsonl";
    std::ofstream out(script);
    for (size_t k = 0; k < kinds.size() && k < slots.size(); ++k)
      out << nlohmann::json{{"cmd", "spawn"}, {"element", k}, {"x", slots[k].first}, {"z", slots[k].second}}.dump()
          << "\n";
    out.close();
    Shoot({"--script", script});
  }
  void TearDown() override {
    RemoveShot();
    std::filesystem::remove_all(scriptDir);
  }
  std::vector<std::string> kinds;
  std::string scriptDir;
};

// At 1280x720 and the default zoom every kind is drawn at least 30 pixels tall, so a player can
// tell a rabbit from a stone without zooming in.
TEST_F(DesktopScreenshotOfEveryKind, EveryKindIsAtLeastThirtyPixelsTall) {
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  ASSERT_GE(kinds.size(), 34u);
  std::map<std::string, float> shortest;
  for (const auto& m : probe["meshes"]) {
    std::string kind = m["object"];
    if (size_t cut = kind.find(" (Clone)"); cut != std::string::npos) kind.resize(cut);
    float height = m["drawn"]["height"];
    auto [it, fresh] = shortest.emplace(kind, height);
    if (!fresh) it->second = std::min(it->second, height);
  }
  for (const std::string& kind : kinds) {
    auto it = shortest.find(kind);
    ASSERT_NE(it, shortest.end()) << kind << " is not on the board";
    EXPECT_GE(it->second, 30.f) << kind;
  }
}

TEST(DesktopWithoutDisplay, SaysHowToRunHeadless) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
  ProgramResult run = RunCitybuilder({"--frames", "1"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("citybuilder --headless"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace cb::test

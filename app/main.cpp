// citybuilder: the desktop game, or with --headless the same game without a window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/automation_driver.h"
#include "app/desktop_game.h"
#include "content/game_setup.h"
#include "platform/core/app.h"
#include "platform/core/log.h"

namespace {

// The defaults double as "not given": a negative seed leaves the game options' own seed alone, and
// negative frames set no limit.
struct CommandLine {
  bool headless = false;
  bool automation = false;
  double fps = 60;
  std::string prefs;
  std::string scene;
  long long frames = -1;
  long long seed = -1;
  std::string screenshot;
  std::string script;
  std::string window;
};

int RunHeadless(const CommandLine& cmd) {
  cb::App app;
  cb::GameOptions options;
  if (!cmd.prefs.empty()) options.prefsPath = cmd.prefs;
  if (cmd.seed >= 0) options.seed = static_cast<uint64_t>(cmd.seed);
  try {
    cb::InstallGame(app, std::move(options));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "citybuilder: %s\n", e.what());
    return 1;
  }
  std::string first = cmd.scene.empty() ? cb::DefaultFirstScene() : cmd.scene;
  if (!app.LoadSceneNow(first)) {
    std::fprintf(stderr, "citybuilder: unknown scene '%s'\n", first.c_str());
    return 2;
  }
  // The step is the inverse of the rate, so 50 fps gives 0.02 s a frame. The range check on --fps
  // keeps zero out of this division.
  const float step = static_cast<float>(1.0 / cmd.fps);
  cb::AutomationDriver driver(app, static_cast<float>(cmd.fps));
  // The script goes through the same driver and app as standard input below, so later commands act
  // on the game as the script left it.
  if (!cmd.script.empty()) {
    std::ifstream script(cmd.script);
    driver.Run(script, std::cout);
  }
  // Here the commands take the place of the frame loop, so --frames has no effect with
  // --automation.
  if (cmd.automation) {
    driver.Run(std::cin, std::cout);
    return 0;
  }
  // A quit request is looked at before each frame, so a script that already asked to quit runs
  // none here; --frames 0 runs none either.
  for (long long i = 0; (cmd.frames < 0 || i < cmd.frames) && !app.QuitRequested(); ++i) app.Frame(step);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"City Builder: a village-survival and crafting game"};
  CommandLine cmd;
  cli.add_flag("--headless", cmd.headless, "Run without a window and with silent audio on a fixed frame step");
  cli.add_flag("--automation", cmd.automation, "Read JSON commands from standard input (with --headless)");
  cli.add_option("--fps", cmd.fps, "Frames per second of the fixed step")->check(CLI::Range(1.0, 1000.0));
  cli.add_option("--prefs", cmd.prefs, "Preference store file (default: the user's data directory)");
  // The check applies to a value given on the command line, not to the default, so -1 stays free
  // to mean "no seed".
  cli.add_option("--seed", cmd.seed, "Seed of the first new run (and of the random numbers), 0 to 999999999")
      ->check(CLI::Range(0LL, 999'999'999LL));
  cli.add_option("--scene", cmd.scene, "First scene (Menu or CityBuilder)");
  cli.add_option("--frames", cmd.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", cmd.screenshot, "With --frames: write the last frame as a PNG, then exit");
  cli.add_option("--script", cmd.script, "Automation commands (one JSON object a line) to run first, as a replay")
      ->check(CLI::ExistingFile);
  cli.add_option("--window", cmd.window, "Window size in pixels, WIDTHxHEIGHT (a phone: 844x390)");
  // The help request is itself a kind of ParseError, so it has to be caught first to keep its own
  // exit code of 0. Other parse errors print their message through cli.exit, but the process
  // returns 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  if (cmd.automation && !cmd.headless) {
    std::fprintf(stderr, "citybuilder: --automation needs --headless\n");
    return 2;
  }
  if (!cmd.headless) {
    cb::DesktopArgs desktop;
    desktop.prefs = cmd.prefs;
    desktop.scene = cmd.scene;
    desktop.seed = cmd.seed;
    desktop.frames = cmd.frames;
    desktop.screenshot = cmd.screenshot;
    desktop.script = cmd.script;
    // Both numbers must be read: "844x390" fills in 844 and 390, while "844" alone converts one
    // and is refused. Without the option both stay 0.
    if (!cmd.window.empty() &&
        std::sscanf(cmd.window.c_str(), "%dx%d", &desktop.windowWidth, &desktop.windowHeight) != 2) {
      std::fprintf(stderr, "citybuilder: --window wants WIDTHxHEIGHT, e.g. 844x390\n");
      return 2;
    }
    return cb::RunDesktop(desktop);
  }
  return RunHeadless(cmd);
}

/*
 * Opens the game in a window, or hidden for a screenshot, and returns the process exit code.
 * RunDesktop installs the game into the App, opens the runtime on it, loads the first scene and
 * plays an optional script, then runs a set number of frames, the open-ended loop or the
 * screenshot. Content must be installed before its text is sampled for the font, and the renderer
 * must exist before the looks are installed.
 */
#include "app/desktop_game.h"

#include "app/automation_driver.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/element_looks.h"
#include "app/screen_probe_json.h"
#include "content/content_service.h"
#include "content/game_setup.h"
#include "content/shown_text_sample.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/core/log.h"
#include "platform/sdl/desktop_runtime.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio_backend.h"

namespace cb {
namespace {

// The window's title: the game's name, as the menu shows it.
ShownText GameTitle() { return {"村庄", "Village"}; }

}  // namespace

int RunDesktop(const DesktopArgs& args) {
  const bool screenshot = !args.screenshot.empty();
  if (!HasDisplay()) {
    if (!screenshot) {
      std::fprintf(stderr,
                   "citybuilder: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "  Run without a window:   citybuilder --headless [--automation] [--frames N]\n"
                   "  Or in a virtual screen: xvfb-run -a -s \"-screen 0 1280x720x24\" citybuilder\n");
      return 2;
    }
    // Screenshots need no screen: SDL draws into an off-screen EGL surface.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  App app;
  GameOptions options;
  if (!args.prefs.empty()) options.prefsPath = args.prefs;
  // A negative seed means none was given, and the option keeps its default.
  if (args.seed >= 0) options.seed = static_cast<uint64_t>(args.seed);
  options.audioBackend = SdlAudioBackend::Open();  // nullptr: the game plays silently
  try {
    InstallGame(app, std::move(options));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "citybuilder: %s\n", e.what());
    return 1;
  }
  DesktopOptions desktop;
  desktop.window.hidden = screenshot;
  desktop.window.vsync = !screenshot;
  // Both sides must be positive; 800 by 0 keeps the default for both.
  if (args.windowWidth > 0 && args.windowHeight > 0) {
    desktop.window.width = args.windowWidth;
    desktop.window.height = args.windowHeight;
  }
  desktop.window.title = GameTitle().Current();
  if (ContentService* content = ContentService::Current()) desktop.fontText = ShownTextSample(content->content());
  std::string error;
  std::unique_ptr<DesktopRuntime> runtime = DesktopRuntime::Open(app, desktop, &error);
  if (!runtime) {
    std::fprintf(stderr, "citybuilder: cannot open the game window: %s\n", error.c_str());
    if (screenshot)
      std::fprintf(stderr, "  Try a virtual screen: xvfb-run -a -s \"-screen 0 1280x720x24\" citybuilder ...\n");
    return 1;
  }
  InstallElementLooks(runtime->renderer());
  // Declared after runtime, so it is destroyed first: its callback uses runtime by reference.
  LanguageSubscription titleFollowsLanguage;
  titleFollowsLanguage.Follow([&runtime] { runtime->window().SetTitle(GameTitle().Current()); });
  std::string first = args.scene.empty() ? DefaultFirstScene() : args.scene;
  if (!app.LoadSceneNow(first)) {
    std::fprintf(stderr, "citybuilder: unknown scene '%s'\n", first.c_str());
    return 2;
  }
  if (!args.script.empty()) {
    // A replay: the commands drive the same frames a player would, then the window takes over.
    AutomationDriver driver(app, 60.f);
    std::ifstream script(args.script);
    std::string line;
    while (std::getline(script, line) && !driver.QuitRequested())
      if (line.find_first_not_of(" \t\r") != std::string::npos) std::fprintf(stderr, "%s\n", driver.Handle(line).c_str());
  }
  if (!screenshot) {
    // A negative count means no limit. A count of 0 returns at once, and a Frame that returns
    // false ends the loop early, still with code 0.
    if (args.frames >= 0) {
      for (long long i = 0; i < args.frames; ++i)
        if (!runtime->Frame(1.f / 60.f)) break;
      return 0;
    }
    return runtime->Run();
  }
  // At least one frame is run, so a count left negative or 0 still draws something.
  int code = runtime->RunForScreenshot(std::max(args.frames, 1LL), args.screenshot);
  // Written only after a successful screenshot, with ".json" added to its full name: shot.png
  // gives shot.png.json.
  if (code == 0) std::ofstream(args.screenshot + ".json") << ScreenProbeJson(app, runtime->renderer()) << "\n";
  return code;
}

}  // namespace cb

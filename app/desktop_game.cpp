#include "app/desktop_game.h"

#include "app/automation_driver.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "content/content_loader.h"
#include "content/content_service.h"
#include "content/game_setup.h"
#include "content/shown_text_sample.h"
#include "game/settlement/game_manager.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/core/log.h"
#include "platform/sdl/desktop_runtime.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen_probe.h"
#include "platform/sdl/sdl_audio_backend.h"

namespace cb {
namespace {

// The window's title: the game's name, as the menu shows it.
ShownText GameTitle() { return {"村庄", "Village"}; }

glm::vec4 ToColor(const RgbColor& c) { return {c.r, c.g, c.b, 1.f}; }

// The catalogue's colours, for renderers whose materials do not say.
void InstallLooks(SceneRenderer& renderer) {
  std::map<std::string, MeshLook> byName, byMesh;
  try {
    for (const ElementDefinition& e : LoadGameContent().elements) {
      MeshLook look;
      look.color = ToColor(e.look.color);
      if (e.look.accentColor) {
        look.accent = ToColor(*e.look.accentColor);
        look.hasAccent = true;
      }
      byName.emplace(e.name, look);
      byMesh.emplace(e.look.mesh, look);
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("desktop: element looks unavailable: ") + e.what());
  }
  renderer.SetLooks(std::move(byName), std::move(byMesh));
}

nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// Where new pieces can come down at this camera: rewarded elements anywhere in a square around the
// centre, purchases in the band between the shop's excluded centre and its range.
nlohmann::json LandingAreas(App& app, const SceneRenderer& renderer) {
  nlohmann::json areas = nlohmann::json::array();
  if (!app.Find("Manager")) return areas;
  const float reward = GameManager::kRewardSpawnHalfWidth;
  areas.push_back({{"name", "reward"}, {"outer", RectJson(GroundRectOnScreen(renderer, {-reward, -reward}, {reward, reward}))}});
  if (auto* shop = app.FindObjectOfType<GetNewItem>()) {
    const float outer = shop->spawnRange, inner = GetNewItem::kExcludedCentreHalfSide;
    areas.push_back({{"name", "purchase"},
                     {"outer", RectJson(GroundRectOnScreen(renderer, {-outer, -outer}, {outer, outer}))},
                     {"inner", RectJson(GroundRectOnScreen(renderer, {-inner, -inner}, {inner, inner}))}});
  }
  return areas;
}

void WriteProbe(App& app, SceneRenderer& renderer, const std::string& path) {
  ScreenProbe probe = ProbeScreen(app, renderer);
  nlohmann::json j;
  j["width"] = probe.width;
  j["height"] = probe.height;
  j["meshes"] = nlohmann::json::array();
  for (const ProbedMesh& m : probe.meshes)
    j["meshes"].push_back({{"object", m.object},
                           {"mesh", m.mesh},
                           {"x", m.x},
                           {"y", m.y},
                           {"underInterface", m.underInterface},
                           {"rect", RectJson(m.rect)},
                           {"drawn", RectJson(m.drawn)}});
  j["panels"] = nlohmann::json::array();
  for (const ProbedPanel& p : probe.panels) j["panels"].push_back({{"object", p.object}, {"rect", RectJson(p.rect)}});
  j["landing"] = LandingAreas(app, renderer);
  if (probe.hasFloorPoint) j["floor"] = {{"x", probe.floorX}, {"y", probe.floorY}};
  j["labels"] = nlohmann::json::array();
  for (const ProbedLabel& l : probe.labels)
    j["labels"].push_back({{"object", l.object},
                           {"text", l.text},
                           {"x", l.rect.x},
                           {"y", l.rect.y},
                           {"width", l.rect.width},
                           {"height", l.rect.height}});
  std::ofstream(path) << j.dump(1) << "\n";
}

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
  InstallLooks(runtime->renderer());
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
    if (args.frames >= 0) {
      for (long long i = 0; i < args.frames; ++i)
        if (!runtime->Frame(1.f / 60.f)) break;
      return 0;
    }
    return runtime->Run();
  }
  int code = runtime->RunForScreenshot(std::max(args.frames, 1LL), args.screenshot);
  if (code == 0) WriteProbe(app, runtime->renderer(), args.screenshot + ".json");
  return code;
}

}  // namespace cb

#include "app/automation_driver.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <map>
#include <ostream>

#include "app/automation_state.h"
#include "app/element_ids.h"
#include "content/catalogue/element_factory.h"
#include "content/content_service.h"
#include "game/chronicle/run_seed.h"
#include "platform/core/app.h"
#include "platform/render/camera.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/ui_queries.h"

namespace cb {

using nlohmann::json;

namespace {

// A bad argument in a command; becomes an error reply.
struct CommandError {
  std::string message;
};

const json& Arg(const json& cmd, const char* name) {
  auto it = cmd.find(name);
  if (it == cmd.end()) throw CommandError{std::string("missing \"") + name + "\""};
  return *it;
}

double Number(const json& cmd, const char* name) {
  const json& v = Arg(cmd, name);
  if (!v.is_number()) throw CommandError{std::string("\"") + name + "\" must be a number"};
  return v.get<double>();
}

long long Integer(const json& cmd, const char* name) {
  const json& v = Arg(cmd, name);
  if (!v.is_number_integer()) throw CommandError{std::string("\"") + name + "\" must be an integer"};
  return v.get<long long>();
}

std::string Text(const json& cmd, const char* name) {
  const json& v = Arg(cmd, name);
  if (!v.is_string()) throw CommandError{std::string("\"") + name + "\" must be a string"};
  return v.get<std::string>();
}

Key ParseKey(const std::string& name) {
  static const std::map<std::string, Key> keys = {{"Space", Key::Space},
                                                  {"Tab", Key::Tab},
                                                  {"Escape", Key::Escape},
                                                  {"LeftControl", Key::LeftControl},
                                                  {"RightControl", Key::RightControl},
                                                  {"F1", Key::F1},
                                                  {"F11", Key::F11}};
  auto it = keys.find(name);
  if (it == keys.end()) throw CommandError{"unknown key \"" + name + "\""};
  return it->second;
}

TouchPhase ParsePhase(const std::string& name) {
  static const std::map<std::string, TouchPhase> phases = {
      {"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended},
      {"canceled", TouchPhase::Canceled}};
  auto it = phases.find(name);
  if (it == phases.end()) throw CommandError{"unknown touch phase \"" + name + "\""};
  return it->second;
}

json PrefValue(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return e.intValue;
    case PrefType::Float: return e.floatValue;
    case PrefType::Text: return e.textValue;
  }
  return nullptr;
}

}  // namespace

struct AutomationDriver::Impl {
  App& app;
  float step;
  LogCapture log;
  size_t logRead = 0;
  std::vector<Key> releaseAfterFrame;

  Impl(App& a, float fps) : app(a), step(1.f / fps) {}

  InputSystem& Input() {
    InputSystem* input = app.Service<InputSystem>();
    if (!input) throw CommandError{"the game has no input system"};
    return *input;
  }

  void RunFrames(long long count) {
    for (long long i = 0; i < count && !app.QuitRequested(); ++i) {
      app.Frame(step);
      for (Key k : releaseAfterFrame) Input().QueueKey(k, false);
      releaseAfterFrame.clear();
    }
  }

  json Reply(json body = json::object()) {
    body["ok"] = true;
    return body;
  }

  json Dispatch(const json& cmd);
  json Spawn(const json& cmd);
  json Drag(const json& cmd);
  void PointerTo(glm::vec2 screen, bool press, bool release);
  glm::vec2 ScreenPoint(glm::vec3 world);
  ElementIds ids;
  bool holding = false;
};

json AutomationDriver::Impl::Dispatch(const json& cmd) {
  const std::string name = Text(cmd, "cmd");
  if (name == "scene") {
    bool ok = cmd.contains("index") ? app.LoadScene(static_cast<int>(Integer(cmd, "index")))
                                    : app.LoadScene(Text(cmd, "name"));
    if (!ok) throw CommandError{"unknown scene"};
    RunFrames(1);  // the load takes effect at the end of a frame
    return Reply({{"scene", app.ActiveScene().name()}, {"frame", Time::frameCount}});
  }
  if (name == "frames") {
    long long count = Integer(cmd, "count");
    if (count < 0) throw CommandError{"\"count\" must not be negative"};
    RunFrames(count);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "advance") {
    double seconds = Number(cmd, "seconds");
    if (seconds < 0) throw CommandError{"\"seconds\" must not be negative"};
    RunFrames(static_cast<long long>(seconds / step + 0.5));
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "pointer") {
    std::string action = Text(cmd, "action");
    glm::vec2 p(static_cast<float>(Number(cmd, "x")), static_cast<float>(Number(cmd, "y")));
    Input().QueuePointerMove(p);
    if (action == "down" || action == "up") {
      Input().QueuePointerButton(0, action == "down");
    } else if (action != "move") {
      throw CommandError{"\"action\" must be down, move or up"};
    }
    RunFrames(1);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "wheel") {
    Input().QueueWheel(static_cast<float>(Number(cmd, "delta")));
    RunFrames(1);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "touch") {
    int finger = cmd.contains("finger") ? static_cast<int>(Integer(cmd, "finger")) : 0;
    glm::vec2 p(static_cast<float>(Number(cmd, "x")), static_cast<float>(Number(cmd, "y")));
    Input().QueueTouch(finger, ParsePhase(Text(cmd, "phase")), p);
    RunFrames(1);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "key") {
    Key key = ParseKey(Text(cmd, "key"));
    std::string action = cmd.contains("action") ? Text(cmd, "action") : "press";
    if (action == "press") {
      Input().QueueKey(key, true);
      releaseAfterFrame.push_back(key);
    } else if (action == "down" || action == "up") {
      Input().QueueKey(key, action == "down");
    } else {
      throw CommandError{"\"action\" must be press, down or up"};
    }
    return Reply();
  }
  if (name == "click") {
    std::string error = UiQueries::Click(Text(cmd, "name"));
    if (!error.empty()) throw CommandError{error};
    RunFrames(1);  // the click's effects run in the game's own frame
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "state") return Reply({{"state", DumpState(app, ids)}});
  if (name == "catalogue") return Reply({{"catalogue", DumpCatalogue()}});
  if (name == "spawn") return Spawn(cmd);
  if (name == "drag") return Drag(cmd);
  if (name == "screenPoint") {
    // Where an element stands on the screen, for drivers that press the screen themselves
    // (the browser's touch tests).
    GameObject* object = ids.Find(cmd.at("id").get<int>());
    if (!object) throw CommandError{"no element with that id"};
    glm::vec2 p = ScreenPoint(object->transform().Position());
    return Reply({{"x", p.x}, {"y", p.y}});
  }
  if (name == "release") {
    if (!holding) throw CommandError{"nothing is held"};
    PointerTo(Input().state().pointer, false, true);
    holding = false;
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "log") {
    json lines = json::array();
    const auto& all = log.Lines();
    for (; logRead < all.size(); ++logRead)
      lines.push_back({{"level", LogLevelName(all[logRead].level)}, {"text", all[logRead].text}});
    return Reply({{"lines", lines}});
  }
  if (name == "prefs") {
    json prefs = json::array();
    for (const PrefEntry& e : PlayerPrefs::Store().Entries())
      prefs.push_back({{"key", e.key}, {"type", PrefTypeName(e.type)}, {"value", PrefValue(e)}});
    return Reply({{"prefs", prefs}});
  }
  if (name == "seed") {
    const long long value = Integer(cmd, "value");
    if (value < 0) throw CommandError{"\"value\" must not be negative"};
    Random::Seed(static_cast<uint64_t>(value));
    // A new game started after this plays from it as well.
    RunSeed::pending = static_cast<std::uint32_t>(static_cast<uint64_t>(value) % kSeedLimit);
    return Reply();
  }
  if (name == "quit") {
    app.Quit();
    return Reply();
  }
  throw CommandError{"unknown command \"" + name + "\""};
}

glm::vec2 AutomationDriver::Impl::ScreenPoint(glm::vec3 world) {
  Camera* camera = Camera::main();
  if (!camera) throw CommandError{"the scene has no main camera"};
  return glm::vec2(camera->WorldToScreenPoint(world));
}

void AutomationDriver::Impl::PointerTo(glm::vec2 screen, bool press, bool release) {
  Input().QueuePointerMove(screen);
  if (press) Input().QueuePointerButton(0, true);
  if (release) Input().QueuePointerButton(0, false);
  RunFrames(1);
}

json AutomationDriver::Impl::Spawn(const json& cmd) {
  ContentService* content = ContentService::Current();
  if (!content || !content->recipeBook()) throw CommandError{"no catalogue is loaded"};
  long long index = Integer(cmd, "element");
  const GameObject* tmpl = content->recipeBook()->Template(static_cast<int>(index));
  if (!tmpl) throw CommandError{"element index out of range"};
  float lift = ElementHalfHeight(content->content().elements[static_cast<size_t>(index)]);
  glm::vec3 at(static_cast<float>(Number(cmd, "x")), lift, static_cast<float>(Number(cmd, "z")));
  GameObject* clone = app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
  return Reply({{"id", ids.IdOf(clone)}});
}

// Through the player's own path: press on the object where it shows on screen, move the pointer in a
// few steps to the board point, release.
json AutomationDriver::Impl::Drag(const json& cmd) {
  if (holding) throw CommandError{"another drag is held; release it first"};
  GameObject* object = ids.Find(static_cast<int>(Integer(cmd, "id")));
  if (!object) throw CommandError{"no element with that id"};
  glm::vec3 target(static_cast<float>(Number(cmd, "x")), 0.f, static_cast<float>(Number(cmd, "z")));
  bool hold = cmd.value("hold", false);
  glm::vec2 from = ScreenPoint(object->transform().Position());
  glm::vec2 to = ScreenPoint(target);
  PointerTo(from, true, false);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) PointerTo(from + (to - from) * (static_cast<float>(i) / kSteps), false, false);
  if (hold) {
    holding = true;
  } else {
    PointerTo(to, false, true);
  }
  return Reply({{"frame", Time::frameCount}});
}

AutomationDriver::AutomationDriver(App& app, float fps) : impl_(new Impl(app, fps)) {}

AutomationDriver::~AutomationDriver() { delete impl_; }

std::string AutomationDriver::Handle(const std::string& line) {
  json reply;
  try {
    json cmd = json::parse(line);
    if (!cmd.is_object()) throw CommandError{"a command is a JSON object"};
    reply = impl_->Dispatch(cmd);
    if (cmd.value("cmd", "") == "quit") quit_ = true;
  } catch (const json::exception& e) {
    reply = {{"ok", false}, {"error", std::string("malformed command: ") + e.what()}};
  } catch (const CommandError& e) {
    reply = {{"ok", false}, {"error", e.message}};
  }
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << Handle(line) << '\n' << std::flush;
  }
}

}  // namespace cb

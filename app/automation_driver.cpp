/*
 * Turns lines of JSON into steps of a running game and answers in JSON. Run feeds non-blank lines
 * to Handle, which parses one, passes it to Dispatch on the session's Impl and turns thrown errors
 * into replies with ok false. Dispatch checks arguments with the small readers at the top, queues
 * input or calls a service, and for commands that act through input usually runs frames at a fixed
 * step, so the effect is there before the reply. Element numbers, unread log lines, keys awaiting
 * release and a held drag last from one command to the next, so the order of lines matters.
 */
#include "app/automation_driver.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <deque>
#include <istream>
#include <map>
#include <ostream>

#include "app/automation_state.h"
#include "app/element_ids.h"
#include "content/catalogue/element_factory.h"
#include "content/content_service.h"
#include "game/board/element.h"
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
  // Handle copies this unchanged into the reply's "error" field, so word it for whoever wrote the
  // command.
  std::string message;
};

// The result refers into cmd and lives no longer than it does. A key that is present with null is
// found here and then fails the caller's type check.
const json& Arg(const json& cmd, const char* name) {
  auto it = cmd.find(name);
  if (it == cmd.end()) throw CommandError{std::string("missing \"") + name + "\""};
  return *it;
}

// Every number a command carries is checked against what it may mean before it is used: a line
// from a script is outside input, and an out-of-range value must not wrap into a valid one.
constexpr double kMostWorldCoordinate = 1000.0;  // the board is 28 units wide
// Applied on both sides of zero, so negative positions pass too.
constexpr double kMostScreenCoordinate = 100000.0;
constexpr double kMostWheel = 1000.0;
constexpr long long kMostFinger = 9;

// to_string prints six decimals, so 1000.0 arrives as "1000.000000"; cutting zeros stops at the
// point, which is then removed to leave "1000". The point is what protects the number's own zeros.
std::string Range(double lowest, double highest) {
  auto text = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return text(lowest) + ".." + text(highest);
}

// Both bounds are inclusive, and whole numbers are accepted as well as fractions. The finite test
// is separate because NaN compares false with either bound and would slip through the range check.
double Number(const json& cmd, const char* name, double lowest, double highest) {
  const json& v = Arg(cmd, name);
  if (!v.is_number()) throw CommandError{std::string("\"") + name + "\" must be a number"};
  const double d = v.get<double>();
  if (!std::isfinite(d) || d < lowest || d > highest)
    throw CommandError{std::string("\"") + name + "\" must be within " + Range(lowest, highest)};
  return d;
}

long long Integer(const json& cmd, const char* name, long long lowest, long long highest) {
  const json& v = Arg(cmd, name);
  // A number written with a point or exponent, such as 2.0, is a float to the parser and is
  // refused here even though its value is whole.
  if (!v.is_number_integer()) throw CommandError{std::string("\"") + name + "\" must be an integer"};
  // The parser stores non-negative integers as unsigned, so the upper bound is compared unsigned
  // for them: 9223372036854775808 read as signed would wrap to a negative number.
  const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(highest)
                                           : v.get<long long>() >= lowest && v.get<long long>() <= highest;
  if (!fits)
    throw CommandError{std::string("\"") + name + "\" must be within " + std::to_string(lowest) + ".." +
                       std::to_string(highest)};
  return v.is_number_unsigned() ? static_cast<long long>(v.get<unsigned long long>()) : v.get<long long>();
}

// The fallback covers a missing key alone. A key that is there with null, 1 or "true" is an error,
// so a mistyped flag does not quietly become the default.
bool Flag(const json& cmd, const char* name, bool fallback) {
  auto it = cmd.find(name);
  if (it == cmd.end()) return fallback;
  if (!it->is_boolean()) throw CommandError{std::string("\"") + name + "\" must be true or false"};
  return it->get<bool>();
}

// The range is checked in double before narrowing, so the cast cannot overflow a float.
float WorldCoordinate(const json& cmd, const char* name) {
  return static_cast<float>(Number(cmd, name, -kMostWorldCoordinate, kMostWorldCoordinate));
}

float ScreenCoordinate(const json& cmd, const char* name) {
  return static_cast<float>(Number(cmd, name, -kMostScreenCoordinate, kMostScreenCoordinate));
}

std::string Text(const json& cmd, const char* name) {
  const json& v = Arg(cmd, name);
  if (!v.is_string()) throw CommandError{std::string("\"") + name + "\" must be a string"};
  return v.get<std::string>();
}

// Names are matched exactly, including case: "space" is an unknown key while "Space" is found.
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
  // Reached only if the type is none of the three cases; it becomes a JSON null.
  return nullptr;
}

}  // namespace

// The log lines not yet read by a "log" command, at most kMostLogLines of them.
class BoundedLog {
 public:
  BoundedLog() {
    // The sink captures this, which is why the destructor must remove it and why copying is
    // deleted: a copy would share the sink number and remove it twice.
    sink_ = Log::AddSink([this](const LogLine& line) {
      lines_.push_back(line);
      if (lines_.size() > static_cast<size_t>(AutomationDriver::kMostLogLines)) {
        lines_.pop_front();
        ++dropped_;
      }
    });
  }
  ~BoundedLog() { Log::RemoveSink(sink_); }
  BoundedLog(const BoundedLog&) = delete;
  BoundedLog& operator=(const BoundedLog&) = delete;

  // Hands over the unread lines and how many were dropped before they were read.
  json Take() {
    json lines = json::array();
    for (const LogLine& line : lines_) lines.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
    // Built before the reset below, since it reads the counter. The count therefore covers the
    // time since the previous Take, not the whole session.
    json reply{{"lines", std::move(lines)}, {"dropped", dropped_}};
    lines_.clear();
    dropped_ = 0;
    return reply;
  }

 private:
  int sink_ = 0;
  std::deque<LogLine> lines_;
  long long dropped_ = 0;
};

struct AutomationDriver::Impl {
  // Held by reference, so the App must outlive the driver.
  App& app;
  // Game seconds passed to the App for one frame, whatever time really went by: about 0.0167 at 60
  // fps.
  float step;
  BoundedLog log;
  // Keys from a "press" that still need their key-up; RunFrames sends it after the next frame.
  std::vector<Key> releaseAfterFrame;
  // The scene that has run a frame since it was built, so its start steps have run (nothing is
  // compared through it).
  const Scene* startedScene = nullptr;

  // Upper limit for the count in "frames" and, multiplied by step, for the seconds in "advance".
  long long mostFrames;

  Impl(App& a, float fps, long long most) : app(a), step(1.f / fps), mostFrames(most) {}

  // Throws rather than returning null, so callers can use the result directly and the script gets
  // an error reply.
  InputSystem& Input() {
    InputSystem* input = app.Service<InputSystem>();
    if (!input) throw CommandError{"the game has no input system"};
    return *input;
  }

  void RunFrames(long long count) {
    // Stops early once the game asks to quit, so fewer frames than requested may run.
    for (long long i = 0; i < count && !app.QuitRequested(); ++i) {
      const Scene* before = &app.ActiveScene();
      app.Frame(step);
      // If the frame swapped scenes, the new one has not run yet and must not be marked as
      // started; it is marked by a later frame that begins and ends in it.
      if (&app.ActiveScene() == before) startedScene = before;
      // The key was down for the frame just run; its release is queued now for the following one.
      // Queuing both before the frame would leave no frame between them.
      for (Key k : releaseAfterFrame) Input().QueueKey(k, false);
      releaseAfterFrame.clear();
    }
  }
  // A scene just built has not hidden what its start steps hide (the menu's settings panel): run
  // its first frame before a command that looks at the interface.
  void StartTheScene() {
    if (startedScene != &app.ActiveScene()) RunFrames(1);
  }
  // Gives every element on the board a number, in the order a state lists them.
  void NumberTheBoard() {
    for (Element* e : app.FindObjectsOfType<Element>()) ids.IdOf(e->gameObject());
  }

  // Takes the body by value and marks it as successful; the error replies are built in Handle
  // instead.
  json Reply(json body = json::object()) {
    body["ok"] = true;
    return body;
  }

  json Dispatch(const json& cmd);
  json Spawn(const json& cmd);
  json Drag(const json& cmd);
  void PointerTo(glm::vec2 screen, bool press, bool release);
  glm::vec2 ScreenPoint(glm::vec3 world);
  // Kept for the whole session, so a number from one reply can be used in a later command.
  ElementIds ids;
  // Set while a drag with "hold" keeps the button down; the "release" command clears it.
  bool holding = false;
};

// Finds the branch by exact name. A branch either returns its reply or throws, and an unmatched
// name falls through to the error at the end.
json AutomationDriver::Impl::Dispatch(const json& cmd) {
  const std::string name = Text(cmd, "cmd");
  if (name == "scene") {
    // "index" wins when both keys are given. Its bound of INT_MAX keeps the cast to int from
    // losing anything.
    bool ok = cmd.contains("index") ? app.LoadScene(static_cast<int>(Integer(cmd, "index", 0, INT_MAX)))
                                    : app.LoadScene(Text(cmd, "name"));
    if (!ok) throw CommandError{"unknown scene"};
    RunFrames(1);  // the load begins with the next frame (a small scene is replaced in it)
    return Reply({{"scene", app.ActiveScene().name()}, {"frame", Time::frameCount}});
  }
  if (name == "frames") {
    RunFrames(Integer(cmd, "count", 0, mostFrames));
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "advance") {
    // The limit is the frame bound expressed in seconds: 100000 frames at 60 fps allow about 1666
    // seconds.
    const double seconds = Number(cmd, "seconds", 0.0, static_cast<double>(mostFrames) * step);
    // Rounded to the nearest frame because step is a float and the quotient can land just beside a
    // whole number. At 60 fps, 0.5 seconds gives 30 frames and 0.001 seconds gives none.
    RunFrames(std::llround(seconds / step));
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "pointer") {
    std::string action = Text(cmd, "action");
    glm::vec2 p(ScreenCoordinate(cmd, "x"), ScreenCoordinate(cmd, "y"));
    // Queued before the button so that the press or release happens at the new point.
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
    Input().QueueWheel(static_cast<float>(Number(cmd, "delta", -kMostWheel, kMostWheel)));
    RunFrames(1);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "touch") {
    int finger = cmd.contains("finger") ? static_cast<int>(Integer(cmd, "finger", 0, kMostFinger)) : 0;
    glm::vec2 p(ScreenCoordinate(cmd, "x"), ScreenCoordinate(cmd, "y"));
    Input().QueueTouch(finger, ParsePhase(Text(cmd, "phase")), p);
    RunFrames(1);
    return Reply({{"frame", Time::frameCount}});
  }
  if (name == "key") {
    Key key = ParseKey(Text(cmd, "key"));
    std::string action = cmd.contains("action") ? Text(cmd, "action") : "press";
    // Unlike the pointer and touch commands, this one runs no frame: the key waits for a later
    // command that does. Several keys can thus be queued ahead of one frame.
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
    const std::string target = Text(cmd, "name");
    StartTheScene();
    // An empty text means success; anything else is passed on as the error reply.
    std::string error = UiQueries::Click(target);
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
    // Releases where the pointer stands now, so pointer moves sent since the held drag decide
    // where the object is let go.
    PointerTo(Input().state().pointer, false, true);
    holding = false;
    return Reply({{"frame", Time::frameCount}});
  }
  // Taking the lines empties the log, so a second "log" command returns only what came in between.
  if (name == "log") return Reply(log.Take());
  if (name == "prefs") {
    json prefs = json::array();
    for (const PrefEntry& e : PlayerPrefs::Store().Entries())
      prefs.push_back({{"key", e.key}, {"type", PrefTypeName(e.type)}, {"value", PrefValue(e)}});
    return Reply({{"prefs", prefs}});
  }
  if (name == "seed") {
    const long long value = Integer(cmd, "value", 0, LLONG_MAX);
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

// Drops the depth of the projected point, keeping x and y.
glm::vec2 AutomationDriver::Impl::ScreenPoint(glm::vec3 world) {
  Camera* camera = Camera::main();
  if (!camera) throw CommandError{"the scene has no main camera"};
  return glm::vec2(camera->WorldToScreenPoint(world));
}

// The move goes in ahead of the button so the press lands on the given point. One call costs one
// frame.
void AutomationDriver::Impl::PointerTo(glm::vec2 screen, bool press, bool release) {
  Input().QueuePointerMove(screen);
  if (press) Input().QueuePointerButton(0, true);
  if (release) Input().QueuePointerButton(0, false);
  RunFrames(1);
}

json AutomationDriver::Impl::Spawn(const json& cmd) {
  ContentService* content = ContentService::Current();
  if (!content || !content->recipeBook()) throw CommandError{"no catalogue is loaded"};
  const long long count = static_cast<long long>(content->content().elements.size());
  const long long index = Integer(cmd, "element", 0, count - 1);
  const GameObject* tmpl = content->recipeBook()->Template(static_cast<int>(index));
  if (!tmpl) throw CommandError{"element " + std::to_string(index) + " has no template"};
  // The caller chooses x and z; the height comes from the element's own size.
  float lift = ElementHalfHeight(content->content().elements[static_cast<size_t>(index)]);
  glm::vec3 at(WorldCoordinate(cmd, "x"), lift, WorldCoordinate(cmd, "z"));
  // glm's quaternion takes w first, so this is no rotation. No frame is run here: the clone waits
  // for the next command that runs one.
  GameObject* clone = app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
  return Reply({{"id", ids.IdOf(clone)}});
}

// Through the player's own path: press on the object where it shows on screen, move the pointer in a
// few steps to the board point, release.
json AutomationDriver::Impl::Drag(const json& cmd) {
  if (holding) throw CommandError{"another drag is held; release it first"};
  const int id = static_cast<int>(Integer(cmd, "id", 1, INT_MAX));
  glm::vec3 target(WorldCoordinate(cmd, "x"), 0.f, WorldCoordinate(cmd, "z"));
  const bool hold = Flag(cmd, "hold", false);
  GameObject* object = ids.Find(id);
  if (!object) {
    // A script may know the numbers without having asked for a state (a replay).
    NumberTheBoard();
    object = ids.Find(id);
  }
  if (!object) throw CommandError{"no element with that id"};
  // Both ends are projected before the press, so a camera that moves during the drag does not
  // shift the path.
  glm::vec2 from = ScreenPoint(object->transform().Position());
  glm::vec2 to = ScreenPoint(target);
  PointerTo(from, true, false);
  constexpr int kSteps = 8;
  // Starts at 1 because the press was already at the start point, and ends on the target at 8/8.
  // From x 100 to x 500 the pointer visits 150, 200 and so on to 500. With press and release a
  // drag takes ten frames, or nine when held.
  for (int i = 1; i <= kSteps; ++i) PointerTo(from + (to - from) * (static_cast<float>(i) / kSteps), false, false);
  if (hold) {
    holding = true;
  } else {
    PointerTo(to, false, true);
  }
  return Reply({{"frame", Time::frameCount}});
}

// fps must not be zero: the step is one divided by it.
AutomationDriver::AutomationDriver(App& app, float fps, long long mostFramesPerCommand)
    : impl_(new Impl(app, fps, mostFramesPerCommand)) {}

AutomationDriver::~AutomationDriver() { delete impl_; }

size_t AutomationDriver::TrackedIds() const { return impl_->ids.Tracked(); }

bool AutomationDriver::QuitRequested() const { return quit_ || impl_->app.QuitRequested(); }

std::string AutomationDriver::Handle(const std::string& line) {
  json reply;
  try {
    json cmd = json::parse(line);
    if (!cmd.is_object()) throw CommandError{"a command is a JSON object"};
    reply = impl_->Dispatch(cmd);
    // Reached only when Dispatch did not throw. A quit the game asked for itself is seen through
    // the App instead.
    if (cmd.value("cmd", "") == "quit") quit_ = true;
  } catch (const json::exception& e) {
    reply = {{"ok", false}, {"error", std::string("malformed command: ") + e.what()}};
  } catch (const CommandError& e) {
    reply = {{"ok", false}, {"error", e.message}};
  } catch (const std::exception& e) {
    reply = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
  }
  // An indent of -1 keeps the reply on one line, as the protocol needs. Broken UTF-8 is replaced
  // instead of thrown on, because this call stands outside the try block.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  // The game may end itself (the menu's quit button) as well as by the quit command.
  while (!QuitRequested() && std::getline(in, line)) {
    // Blank lines get no reply, so a script counting replies must count its non-blank lines.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed per reply, or a program waiting at the other end of a pipe could wait for text still
    // in the buffer.
    out << Handle(line) << '\n' << std::flush;
  }
}

}  // namespace cb

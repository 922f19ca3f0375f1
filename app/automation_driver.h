#pragma once
// The automation driver: one JSON command per input line, one JSON reply per line. It drives the
// real game through the same input path a player uses. docs/automation.md lists the commands.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace cb {

class App;
class InputSystem;

class AutomationDriver {
 public:
  // The most frames one command runs (frames, or advance's seconds x fps), so no line can hang the
  // game; about 28 minutes at 60 fps.
  static constexpr long long kMostFramesPerCommand = 100000;
  // Log lines kept for the next "log" command; older unread ones are dropped and counted.
  static constexpr int kMostLogLines = 2000;

  // A fuzzer lowers the frame bound so that no input takes long.
  AutomationDriver(App& app, float fps, long long mostFramesPerCommand = kMostFramesPerCommand);
  ~AutomationDriver();

  // Answers one line; never throws.
  std::string Handle(const std::string& line);
  // Reads until end of input or until the session is to end (QuitRequested).
  void Run(std::istream& in, std::ostream& out);
  // After a quit command, or once the game itself asked to end.
  bool QuitRequested() const;
  // Board objects the session still has a number for.
  size_t TrackedIds() const;

 private:
  struct Impl;
  Impl* impl_;
  bool quit_ = false;
};

}  // namespace cb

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
  AutomationDriver(App& app, float fps);
  ~AutomationDriver();

  // Answers one line; never throws.
  std::string Handle(const std::string& line);
  // Reads until end of input or a quit command.
  void Run(std::istream& in, std::ostream& out);
  bool QuitRequested() const { return quit_; }

 private:
  struct Impl;
  Impl* impl_;
  bool quit_ = false;
};

}  // namespace cb

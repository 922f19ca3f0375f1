#pragma once
// A live automation session with the real program: one command out, one reply back. For runs that
// kill it at any moment of its play, commands can also be posted without waiting once Drain hands
// the replies to a thread that throws them away.
#include <cstdio>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace cb::test {

struct SessionOptions {
  std::string firstScene = "CityBuilder";
  int seed = 1;
  int fps = 60;  // the fixed frame step
};

class AutomationSession {
 public:
  explicit AutomationSession(const std::string& prefsPath, const std::string& firstScene = "CityBuilder");
  AutomationSession(const std::string& prefsPath, const SessionOptions& options);
  ~AutomationSession();
  AutomationSession(const AutomationSession&) = delete;
  AutomationSession& operator=(const AutomationSession&) = delete;

  nlohmann::json Send(const nlohmann::json& command);
  // From now on replies are not read by Send but thrown away.
  void Drain();
  void Post(const nlohmann::json& command);
  // Stops the program where it is (SIGSTOP), to look at its files before killing it.
  void Freeze();
  bool Running() const { return pid_ > 0; }
  // Ends the program the hard way, as a crash or a killed app would: nothing gets to clean up.
  void Kill();
  // Waits for the program to end by itself with its input still open: its exit code, or -1 when it
  // is still running after `seconds` (it is then killed).
  int WaitForExit(double seconds);
  int Pid() const { return pid_; }

 private:
  int pid_ = -1;
  FILE* toProgram_ = nullptr;
  FILE* fromProgram_ = nullptr;
  std::thread drain_;
};

}  // namespace cb::test

#pragma once
// A live automation session with the real program: one command out, one reply back.
#include <cstdio>
#include <string>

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
  bool Running() const { return pid_ > 0; }
  // Ends the program the hard way, as a crash or a killed app would: nothing gets to clean up.
  void Kill();

 private:
  int pid_ = -1;
  FILE* toProgram_ = nullptr;
  FILE* fromProgram_ = nullptr;
};

}  // namespace cb::test

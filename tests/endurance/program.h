#pragma once
// The real citybuilder program in automation mode on pipes, for runs that stop and kill it. Replies
// are read one by one (Send) until Drain hands them to a thread that throws them away, so that
// commands can be posted without waiting and the program killed at any moment of its play.
#include <atomic>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace cb::test {

class Program {
 public:
  Program(const std::string& prefsPath, const std::string& firstScene, unsigned seed);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  nlohmann::json Send(const nlohmann::json& command);
  // From now on replies are not read by Send.
  void Drain();
  void Post(const nlohmann::json& command);
  // Freezes the program where it is (SIGSTOP), then ends it the hard way (SIGKILL).
  void Freeze();
  void Kill();

 private:
  int pid_ = -1;
  int toProgram_ = -1;
  int fromProgram_ = -1;
  std::thread drain_;
};

}  // namespace cb::test

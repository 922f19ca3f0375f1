/*
 * Runs the program as a child process and talks to it in JSON lines over two pipes, one to its
 * standard input and one from its standard output. Send writes a command and blocks until a reply
 * line arrives; Post only writes, and pairs with Drain, whose thread then does the reading. pid_
 * is positive only while there is a child still to be waited for, so Kill and WaitForExit reset it
 * to -1 and later calls leave that process number alone.
 */
#include "e2e/automation_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace cb::test {

AutomationSession::AutomationSession(const std::string& prefsPath, const std::string& firstScene)
    : AutomationSession(prefsPath, SessionOptions{firstScene}) {}

AutomationSession::AutomationSession(const std::string& prefsPath, const SessionOptions& options) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // These run in the child after the duplications above. A child that kept in[1] would hold its
  // own input open and never see it end.
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> args{CB_CITYBUILDER_EXE, "--headless", "--automation", "--seed", std::to_string(options.seed),
                                "--fps", std::to_string(options.fps), "--scene", options.firstScene, "--prefs", prefsPath};
  // The pointers lead into the strings of args, which must therefore stay unchanged until the
  // spawn; the null pointer ends the list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While the parent holds this write end, reads from the program could not reach end of file
  // after it exits.
  close(out[1]);
  toProgram_ = fdopen(in[1], "w");
  fromProgram_ = fdopen(out[0], "r");
}

AutomationSession::~AutomationSession() {
  if (toProgram_) fclose(toProgram_);  // end of input ends the program normally
  if (drain_.joinable()) drain_.join();  // its output ends with it
  if (fromProgram_) fclose(fromProgram_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void AutomationSession::Drain() {
  // A second call does nothing: assigning over a thread that is still joinable would terminate the
  // process.
  if (!fromProgram_ || drain_.joinable()) return;
  drain_ = std::thread([from = fromProgram_] {
    char buffer[65536];
    // Reading on keeps the pipe from filling up, which would block the program in its writes. The
    // loop ends when the program's output closes.
    while (fread(buffer, 1, sizeof buffer, from) > 0) {
    }
  });
}

void AutomationSession::Post(const nlohmann::json& command) {
  if (!toProgram_) return;
  fputs((command.dump() + "\n").c_str(), toProgram_);
  fflush(toProgram_);
}

void AutomationSession::Freeze() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void AutomationSession::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int AutomationSession::WaitForExit(double seconds) {
  if (pid_ <= 0) return -1;
  // Polls about every 10 ms and counts only the sleeps, so 20 seconds means some 2000 polls.
  for (double waited = 0; waited < seconds; waited += 0.01) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // A death by signal is reported the way a shell does it: SIGKILL, 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    usleep(10000);
  }
  Kill();
  return -1;
}

nlohmann::json AutomationSession::Send(const nlohmann::json& command) {
  if (!toProgram_ || !fromProgram_) return nullptr;
  std::string line = command.dump() + "\n";
  fputs(line.c_str(), toProgram_);
  fflush(toProgram_);
  std::string reply;
  for (int c = fgetc(fromProgram_); c != EOF && c != '\n'; c = fgetc(fromProgram_)) reply.push_back(static_cast<char>(c));
  // End of output before any character gives a null JSON value instead of a parse error.
  return reply.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(reply);
}

}  // namespace cb::test

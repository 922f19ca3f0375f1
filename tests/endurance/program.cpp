/*
 * Runs the game as a child process and talks to it over two pipes, one JSON text per line each
 * way. Send waits for a reply line; once Drain's thread reads the replies, use Post instead, since
 * both would read the same pipe.
 */
#include "endurance/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace cb::test {

Program::Program(const std::string& prefsPath, const std::string& firstScene, unsigned seed) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Closed after the duplication; a child keeping in[1] would never see its own input end.
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> args{CB_CITYBUILDER_EXE, "--headless", "--automation", "--seed", std::to_string(seed),
                                "--scene", firstScene, "--prefs", prefsPath};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of out[1] closed, reads end when the child dies.
  close(in[0]);
  close(out[1]);
  toProgram_ = in[1];
  fromProgram_ = out[0];
  signal(SIGPIPE, SIG_IGN);  // a killed program's input must not kill the test
}

// Killing first ends the drain thread's read, so the join returns; the descriptor it reads is
// closed last.
Program::~Program() {
  Kill();
  if (toProgram_ >= 0) close(toProgram_);
  if (drain_.joinable()) drain_.join();
  if (fromProgram_ >= 0) close(fromProgram_);
}

nlohmann::json Program::Send(const nlohmann::json& command) {
  Post(command);
  std::string reply;
  char c = 0;
  while (read(fromProgram_, &c, 1) == 1 && c != '\n') reply.push_back(c);
  return reply.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(reply);
}

void Program::Drain() {
  drain_ = std::thread([fd = fromProgram_] {
    char buffer[65536];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
  });
}

void Program::Post(const nlohmann::json& command) {
  const std::string line = command.dump() + "\n";
  // A pipe may take only part of a line.
  for (size_t written = 0; written < line.size();) {
    ssize_t n = write(toProgram_, line.data() + written, line.size() - written);
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}

void Program::Freeze() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void Program::Kill() {
  // A pid of -1 would signal every process we may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Once this returns, the process is gone and reaped.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace cb::test

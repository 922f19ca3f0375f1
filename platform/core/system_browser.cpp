/*
 * Checks an address, starts the launcher command with it as the last argument, and hands the child
 * process to a detached thread that waits for its end. The command and the count of running
 * children sit in one state behind a mutex, shared by callers and reaper threads. A child is
 * counted before its reaper starts, so the count can't drop below zero.
 */
#include "platform/core/system_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/core/log.h"

extern char** environ;

namespace cb {
namespace {

struct LaunchState {
  std::mutex mutex;
  std::condition_variable allReaped;
  int running = 0;
  std::vector<std::string> command{"xdg-open"};
};

// Never destroyed: reaper threads may still run while the program exits.
LaunchState& State() {
  static LaunchState* state = new LaunchState;
  return *state;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

// Returns null for an address that may be opened, otherwise the words that complete the warning.
const char* RejectReason(const std::string& url) {
  if (url.empty()) return "the address is empty";
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
    return "only http:// and https:// addresses are opened";
  }
  // The unsigned type keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and
  // passing for control characters.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7F) return "the address contains control characters";
  }
  return nullptr;
}

// The launcher may run for as long as the browser does; a thread waits for it so it leaves no zombie.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    // A signal can interrupt the wait before the child has ended, so EINTR tries again.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    LaunchState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    --state.running;
    state.allReaped.notify_all();
  }).detach();
}

}  // namespace

bool OpenInSystemBrowser(const std::string& url) {
  if (const char* reason = RejectReason(url)) {
    Log::Warning("Not opening \"" + url + "\" in the browser: " + reason + ".");
    return false;
  }
  std::vector<std::string> args;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    // Copied, so that the lock isn't held while the process is started.
    args = State().command;
  }
  args.push_back(url);
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must stay unchanged until the spawn has
  // returned.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The automation driver speaks JSON over stdin and stdout: the launcher must neither read the
  // commands nor write into the answers.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t child = 0;
  int rc = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so the message is built from rc and not from
  // errno.
  if (rc != 0) {
    Log::Warning("Cannot open \"" + url + "\" in the browser: starting " + args[0] + " failed: " +
                 std::strerror(rc) + ".");
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    ++State().running;
  }
  ReapInBackground(child);
  return true;
}

void SetBrowserCommandForTesting(std::vector<std::string> command) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().command = command.empty() ? std::vector<std::string>{"xdg-open"} : std::move(command);
}

void WaitForBrowserLaunchesForTesting() {
  LaunchState& state = State();
  std::unique_lock<std::mutex> lock(state.mutex);
  state.allReaped.wait(lock, [&] { return state.running == 0; });
}

}  // namespace cb

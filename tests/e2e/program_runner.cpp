/*
 * Starts the program as a child process with its three standard streams redirected to files in a
 * fresh directory, waits for it to end, and reads the files back into a ProgramResult. The input
 * is written in full before the start and the output goes to files, so neither side can block on a
 * full pipe. The directory is removed once both outputs are in memory.
 */
#include "e2e/program_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace cb::test {
namespace {
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::vector<std::string> ProgramResult::OutLines() const {
  std::vector<std::string> lines;
  std::stringstream s(out);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

std::string TempDir() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string. On failure the
  // caller gets an empty path.
  std::string pattern = (std::filesystem::temp_directory_path() / "cb-e2e-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

ProgramResult RunCitybuilder(const std::vector<std::string>& args, const std::string& input,
                             const std::vector<std::string>& extraEnv) {
  std::string dir = TempDir();
  std::string inPath = dir + "/stdin", outPath = dir + "/stdout", errPath = dir + "/stderr";
  std::ofstream(inPath, std::ios::binary) << input;

  std::vector<std::string> argvStrings{CB_CITYBUILDER_EXE};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  // These pointers lead into argvStrings, so every string must be in place before the first is
  // taken; a later push_back could move them.
  std::vector<char*> argv;
  for (auto& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
  envStrings.push_back("SDL_AUDIODRIVER=dummy");
  envStrings.insert(envStrings.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ProgramResult result;
  // When the spawn fails, exitCode keeps its initial -1.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal is reported the way a shell does it: signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  std::filesystem::remove_all(dir);
  return result;
}

}  // namespace cb::test

#pragma once
// Runs the real citybuilder program with given arguments and standard input, and collects what it
// wrote and its exit code. Standard input and output go through temporary files.
#include <string>
#include <vector>

namespace cb::test {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
};

ProgramResult RunCitybuilder(const std::vector<std::string>& args, const std::string& input = "",
                             const std::vector<std::string>& extraEnv = {});

// A fresh temporary directory for this test's files.
std::string TempDir();

}  // namespace cb::test

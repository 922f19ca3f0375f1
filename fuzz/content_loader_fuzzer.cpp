// The content loader on any file: the first byte chooses which of the data files the rest replaces,
// the shipped files stand in for the others. Malformed content must end in ContentError, never in
// another exception or a crash; content that loads then goes through the checker.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content/content_checker.h"
#include "content/content_loader.h"
#include "platform/core/log.h"

namespace {

const char* const kFiles[] = {"elements.json", "recipes.json", "board.json", "shop.json",
                              "tasks.json",    "light.json",   "battle.json"};

// A private copy of the shipped data, whose files the inputs overwrite one at a time.
const std::filesystem::path& Workspace() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("cb-content-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    for (const char* file : kFiles)
      std::filesystem::copy_file(cb::DataDir(cb::DefaultContentDir()) / file, d / file,
                                 std::filesystem::copy_options::overwrite_existing);
    cb::Log::SetConsoleEnabled(false);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Workspace(), ec);
    });
    return d;
  }();
  return dir;
}

void Write(const std::filesystem::path& file, const char* bytes, size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path& dir = Workspace();
  const std::filesystem::path target = dir / kFiles[data[0] % std::size(kFiles)];
  const std::filesystem::path shipped = cb::DataDir(cb::DefaultContentDir()) / target.filename();
  Write(target, reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    cb::GameContent content = cb::LoadGameContent(dir);
    cb::CheckContent(content);
  } catch (const cb::ContentError&) {
  }
  std::filesystem::copy_file(shipped, target, std::filesystem::copy_options::overwrite_existing);
  return 0;
}

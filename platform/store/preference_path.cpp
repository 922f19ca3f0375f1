/*
 * Chooses the base folder for preferences from the environment, then creates the game's folder in
 * it and names the file.
 */
#include <cstdlib>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

std::filesystem::path DataHome() {
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty string counts as unset.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share";
  Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping preferences in the working directory.");
  std::error_code ec;
  // With an error code this does not throw; on failure the path is empty and the result becomes
  // relative.
  return std::filesystem::current_path(ec);
}

}  // namespace

std::filesystem::path DefaultPreferencePath() {
  std::filesystem::path folder = DataHome() / "citybuilder";
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, ec);
  // Opening the store reports the consequence; this says why.
  if (ec) Log::Error("Cannot create the preference folder " + folder.string() + ": " + ec.message());
  return folder / "prefs.sqlite3";
}

}  // namespace cb

/*
 * Checks where DefaultPreferencePath puts the preference file and that it creates the folder.
 * ScopedEnv points the environment at a ScratchDir, so it must be declared after the directory and
 * before the call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/scratch_dir.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

// Sets or unsets an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because a later setenv may change the text getenv points to.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPreferencePath, UsesXdgDataHomeAndCreatesTheFolder) {
  test::ScratchDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", dir.Path().c_str());
  EXPECT_EQ(DefaultPreferencePath(), dir.Path() / "citybuilder" / "prefs.sqlite3");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "citybuilder"));
}

TEST(DefaultPreferencePath, FallsBackToTheHomeDataFolder) {
  test::ScratchDir dir;
  // An unset, empty or relative value is passed over for HOME. The cast gives the list a single
  // element type, which a bare nullptr would not.
  for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    SCOPED_TRACE(xdgValue ? xdgValue : "unset");
    ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
    ScopedEnv home("HOME", dir.Path().c_str());
    EXPECT_EQ(DefaultPreferencePath(), dir.Path() / ".local" / "share" / "citybuilder" / "prefs.sqlite3");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / ".local" / "share" / "citybuilder"));
  }
}

}  // namespace
}  // namespace cb

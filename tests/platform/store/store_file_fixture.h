#pragma once
// A preference file of the test's own in a scratch folder, opened as the game opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scratch_dir.h"
#include "platform/store/sqlite_preference_store.h"

namespace cb {

class StoreFileFixture : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferenceStore> OpenStore() {
    std::string error;
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(file, error);
    EXPECT_TRUE(store) << error;
    return store;
  }

  test::ScratchDir dir;
  std::filesystem::path file = dir / "prefs.sqlite3";
};

}  // namespace cb

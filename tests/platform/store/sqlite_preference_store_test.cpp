// What only the SQLite file does: survive the program, lose unflushed writes in a crash, and
// refuse files that are not its own without touching them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/store_file_fixture.h"

namespace cb {
namespace {

using SqlitePreferenceFile = StoreFileFixture;

TEST_F(SqlitePreferenceFile, FlushedWritesSurviveACrashAndUnflushedOnesAreLost) {
  // A child process does the writing, so it can end abruptly while the parent lives on to inspect
  // the file. The store is opened after the fork because a SQLite connection must not be carried
  // across one.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Dies without running destructors, like a crash.
    std::string error;
    auto store = SqlitePreferenceStore::Open(file, error);
    // The child reports failure through its exit status, which the parent checks after waitpid.
    if (!store) _exit(2);
    store->SetInt("Coins", 12);
    store->SetString("SaveGameData", "{\"elements\":[]}");
    store->Flush();
    // Still pending at _exit, so the parent must find 12 and not 13, and no MusicVolume.
    store->SetInt("Coins", 13);
    store->SetFloat("MusicVolume", 0.5f);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Coins"), 12);
  EXPECT_EQ(store->GetString("SaveGameData"), "{\"elements\":[]}");
  EXPECT_FALSE(store->HasKey("MusicVolume"));
}

TEST_F(SqlitePreferenceFile, NormalEndKeepsUnflushedWrites) {
  const std::string trickyKey = "x'); DELETE FROM prefs; --";
  {
    // Leaving the block destroys the store, which has to commit what is pending; the second store
    // then reads it from the file.
    auto store = OpenStore();
    store->SetInt("Day", 3);
    store->SetFloat("ZoomSliderValue", 0.75f);
    store->SetString(trickyKey, "it's");
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Day"), 3);
  EXPECT_EQ(store->GetFloat("ZoomSliderValue"), 0.75f);
  EXPECT_EQ(store->GetString(trickyKey), "it's");
  EXPECT_EQ(store->Entries().size(), 3u);
}

TEST_F(SqlitePreferenceFile, DeleteAllReachesTheFile) {
  {
    auto store = OpenStore();
    store->SetInt("DragTutorial", 1);
    store->Flush();
    // DragTutorial is already in the file, so dropping pending writes would not be enough. The
    // erase and the write of Day are both committed when the block ends, and in that order, or Day
    // would be lost too.
    store->DeleteAll();
    store->SetInt("Day", 1);
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("DragTutorial"));
  EXPECT_EQ(store->GetInt("Day"), 1);
}

TEST_F(SqlitePreferenceFile, FileUsesTheWriteAheadLog) {
  // Opening and closing is enough to create the file with its header.
  OpenStore().reset();
  std::string header = test::ReadFileBytes(file);
  ASSERT_GE(header.size(), 20u);
  // Bytes 18 and 19 of the header are the read and write format versions, 2 for WAL.
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

// Works on its own copy of the bytes, which must hold at least 64; the caller asserts that.
// Version 7 is stored as 00 00 00 07.
std::string WithSchemaVersion(std::string dbBytes, unsigned char version) {
  // user_version: four big-endian bytes at offset 60.
  dbBytes[60] = dbBytes[61] = dbBytes[62] = 0;
  dbBytes[63] = static_cast<char>(version);
  return dbBytes;
}

TEST_F(SqlitePreferenceFile, ForeignFilesAreReportedLeftUntouchedAndTheGameRunsInMemory) {
  // The bytes of a real store are the template for the last case, which differs from a valid file
  // in its version number alone.
  OpenStore().reset();
  const std::string ownStore = test::ReadFileBytes(file);
  ASSERT_GT(ownStore.size(), 64u);
  std::filesystem::remove(file);

  struct Case {
    const char* name;
    std::string bytes;
  };
  // The explicit length 16 keeps the zero byte that ends the SQLite signature, which a plain
  // literal would drop.
  const Case cases[] = {
      {"text", "Coins=12\nDay=3\n"},
      {"binary", std::string(4096, '\xA5')},
      {"truncated sqlite header", std::string("SQLite format 3\0", 16) + std::string(90, '\x01')},
      {"other schema version", WithSchemaVersion(ownStore, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path bad = dir / "bad.sqlite3";
    test::WriteFileBytes(bad, c.bytes);
    {
      LogCapture capture;
      std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(bad);
      // A refused file still yields a usable store, so the write and flush below must work without
      // reaching the file.
      ASSERT_TRUE(store);
      EXPECT_TRUE(capture.Contains(LogLevel::Error, bad.string()));
      store->SetInt("Coins", 5);
      EXPECT_EQ(store->GetInt("Coins"), 5);
      store->Flush();
    }
    // Compared after the block has destroyed the store, so a write made while closing would show
    // as well.
    EXPECT_EQ(test::ReadFileBytes(bad), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.sqlite3-wal"));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.sqlite3-journal"));
    std::filesystem::remove(bad);
  }
}

TEST_F(SqlitePreferenceFile, AFolderThatDoesNotExistFallsBackToMemory) {
  // SQLite can create a missing file but not a missing folder, so this open fails.
  const std::filesystem::path missing = dir / "no-such-folder" / "prefs.sqlite3";
  LogCapture capture;
  std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(missing);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, missing.string()));
  store->SetString("SaveGameData", "{}");
  EXPECT_TRUE(store->HasKey("SaveGameData"));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace cb

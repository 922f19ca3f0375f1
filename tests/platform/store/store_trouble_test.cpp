// The SQLite store when the file is shared or damaged: values written by others read whole, another
// program's lock is waited for and never loses a write, and a store that cannot keep progress says
// so. A second connection to the same file plays the other program.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "platform/core/log.h"
#include "platform/store/other_program.h"
#include "platform/store/preference_store.h"
#include "platform/store/store_file_fixture.h"

namespace cb {
namespace {

class StoreTrouble : public StoreFileFixture {
 protected:
  // The store made on disk, flushed, with nothing of this test's connection left open.
  void MakeStore() { OpenStore().reset(); }
};

TEST_F(StoreTrouble, IntegersBeyond32BitsReadWholeAndAreBoundedWithAWarning) {
  MakeStore();
  {
    test::OtherProgram other(file);
    other.Exec("INSERT INTO prefs(key, type, int_value) VALUES('Coins', 0, 1099511627776),"
               " ('Debt', 0, -1099511627776), ('Day', 0, 7)");
  }
  auto store = OpenStore();
  LogCapture log;
  EXPECT_EQ(store->GetInt("Coins"), INT_MAX);
  EXPECT_EQ(store->GetInt("Debt"), INT_MIN);
  EXPECT_EQ(store->GetInt("Day", 1), 7);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "1099511627776")) << "the stored value is named";
  for (const PrefEntry& e : store->Entries()) {
    if (e.key != "Coins") continue;
    EXPECT_EQ(e.intValue, 1099511627776LL) << "the dump shows what is stored";
  }
}

TEST_F(StoreTrouble, FloatsBeyondTheirRangeReadAsTheDefault) {
  MakeStore();
  {
    test::OtherProgram other(file);
    other.Exec("INSERT INTO prefs(key, type, float_value) VALUES('MusicVolume', 1, 1e300)");
  }
  auto store = OpenStore();
  LogCapture log;
  EXPECT_EQ(store->GetFloat("MusicVolume", 1.f), 1.f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "MusicVolume"));
}

// The other program wrote after this store last read: the store's next write must not fail for it.
TEST_F(StoreTrouble, AWriteAfterAnotherProgramsCommitSucceeds) {
  auto store = OpenStore();
  store->SetInt("Coins", 1);
  store->Flush();
  EXPECT_EQ(store->GetInt("Coins"), 1);
  {
    test::OtherProgram other(file);
    other.Exec("INSERT OR REPLACE INTO prefs(key, type, int_value) VALUES('Elsewhere', 0, 5)");
  }
  LogCapture log;
  store->SetInt("LoadGame", 1);
  store->Flush();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "failed")) << log.Lines().front().text;
  EXPECT_EQ(store->PersistenceProblem(), "");
  store.reset();
  EXPECT_EQ(OpenStore()->GetInt("LoadGame"), 1);
}

// A lock held for a moment is waited for, not reported.
TEST_F(StoreTrouble, AShortLockIsWaitedFor) {
  MakeStore();
  auto other = std::make_unique<test::OtherProgram>(file);
  other->Exec("BEGIN IMMEDIATE");
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other->Exec("COMMIT");
  });
  auto store = OpenStore();
  LogCapture log;
  store->SetInt("Coins", 4);
  store->Flush();
  release.join();
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(store->PersistenceProblem(), "");
}

// The other program keeps the file locked: the game reads back what it wrote (so "LoadGame" set by
// the menu reaches the game scene), the trouble is logged once and reported, and everything written
// meanwhile reaches the file at the first flush after the lock is gone.
TEST_F(StoreTrouble, WritesDuringALongLockAreKeptInMemoryAndWrittenLater) {
  MakeStore();
  auto store = OpenStore();
  store->SetString("SaveGameData", "{\"objects\":[]}");
  store->Flush();
  auto other = std::make_unique<test::OtherProgram>(file);
  other->Exec("BEGIN IMMEDIATE");

  LogCapture log;
  store->SetInt("LoadGame", 1);
  for (int coins = 1; coins <= 20; ++coins) {
    store->SetInt("Coins", coins);
    store->Flush();
  }
  store->DeleteAll();
  store->SetInt("Day", 2);
  store->Flush();
  EXPECT_EQ(store->GetInt("LoadGame"), 0) << "erased with everything else";
  EXPECT_FALSE(store->HasKey("SaveGameData"));
  EXPECT_EQ(store->GetInt("Day", 1), 2);
  EXPECT_EQ(store->Entries().size(), 1u);
  EXPECT_NE(store->PersistenceProblem(), "");
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1) << "one report, not one per write";

  other->Exec("ROLLBACK");
  other.reset();
  store->Flush();
  EXPECT_EQ(store->PersistenceProblem(), "");
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->GetInt("Day", 1), 2);
  EXPECT_FALSE(reopened->HasKey("SaveGameData"));
  EXPECT_EQ(reopened->Entries().size(), 1u);
}

TEST_F(StoreTrouble, ALockThatOutlastsTheProgramLosesOnlyWhatWasNeverWritten) {
  MakeStore();
  auto other = std::make_unique<test::OtherProgram>(file);
  {
    auto store = OpenStore();
    store->SetInt("Coins", 3);
    store->Flush();
    other->Exec("BEGIN IMMEDIATE");
    LogCapture log;
    store->SetInt("Coins", 4);
    store.reset();
    EXPECT_TRUE(log.ContainsText("Coins")) << "the lost keys are named";
  }
  other->Exec("ROLLBACK");
  EXPECT_EQ(OpenStore()->GetInt("Coins"), 3);
}

TEST_F(StoreTrouble, AStoreThatCannotBeOpenedSaysProgressIsNotKept) {
  std::filesystem::create_directories(dir / "a-folder");
  std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(dir / "a-folder");
  ASSERT_TRUE(store);
  EXPECT_NE(store->PersistenceProblem(), "");
  EXPECT_EQ(MakeMemoryPreferenceStore()->PersistenceProblem(), "") << "a store made to live in memory is sound";
  EXPECT_EQ(OpenStore()->PersistenceProblem(), "");
}

}  // namespace
}  // namespace cb

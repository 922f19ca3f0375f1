/*
 * Checks that PersistingStore runs its callback on Flush and forwards its other calls to the store
 * it wraps. PersistedStore wires a file-backed store to a callback that counts and copies the
 * folder, and Reloaded opens that copy, so a test can compare what the running store sees with
 * what a reload would find. The last test uses a memory store and a bare counter instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scratch_dir.h"
#include "platform/store/persisting_store.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

namespace fs = std::filesystem;

// The browser's persistent storage copies the store's folder as it is when asked; here a copy of
// the folder on disk plays that part.
void CopyFolder(const fs::path& from, const fs::path& to) {
  // Emptying the target keeps files of an earlier copy from mixing with the new ones, and
  // copy_file would fail on a name that is already there.
  fs::remove_all(to);
  fs::create_directories(to);
  for (const fs::directory_entry& f : fs::directory_iterator(from)) fs::copy_file(f.path(), to / f.path().filename());
}

struct PersistedStore {
  // Declared first because live and persisted are built from it; it is also destroyed last, after
  // the store is gone.
  test::ScratchDir dir;
  fs::path live = dir.Path() / "live";
  fs::path persisted = dir.Path() / "persisted";
  int persists = 0;
  std::unique_ptr<PreferenceStore> store;

  PersistedStore() {
    fs::create_directories(live);
    // The callback captures this, so a PersistedStore must stay where it was built.
    store = std::make_unique<PersistingStore>(OpenPreferenceStore(live / "prefs.sqlite3"), [this] {
      ++persists;
      CopyFolder(live, persisted);
    });
  }
  // The store as a reload would find it: opened from the persisted copy.
  std::unique_ptr<PreferenceStore> Reloaded() const { return OpenPreferenceStore(persisted / "prefs.sqlite3"); }
};

TEST(PersistingStore, AFlushPersistsWhatItCommitted) {
  PersistedStore s;
  s.store->SetInt("Coins", 7);
  s.store->SetString("SaveGameData", "{\"objects\":[]}");
  s.store->Flush();
  ASSERT_EQ(s.persists, 1);
  std::unique_ptr<PreferenceStore> reloaded = s.Reloaded();
  EXPECT_EQ(reloaded->GetInt("Coins", -1), 7);
  EXPECT_EQ(reloaded->GetString("SaveGameData", ""), "{\"objects\":[]}");
}

TEST(PersistingStore, WritesAfterTheLastFlushAreNotPersistedYet) {
  PersistedStore s;
  s.store->SetInt("Coins", 7);
  s.store->Flush();
  s.store->SetInt("Coins", 9);
  EXPECT_EQ(s.store->GetInt("Coins", -1), 9) << "reads see pending writes";
  EXPECT_EQ(s.persists, 1) << "a write alone does not persist";
  EXPECT_EQ(s.Reloaded()->GetInt("Coins", -1), 7);
}

TEST(PersistingStore, PassesEveryOtherCallToTheStoreInside) {
  int persists = 0;
  PersistingStore store(MakeMemoryPreferenceStore(), [&] { ++persists; });
  store.SetInt("Coins", 3);
  store.SetFloat("MusicVolume", 0.5f);
  store.SetString("Name", "村");
  EXPECT_EQ(store.GetInt("Coins", 0), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume", 0.f), 0.5f);
  EXPECT_EQ(store.GetString("Name", ""), "村");
  EXPECT_EQ(store.GetInt("MusicVolume", -1), -1) << "a read with another type gets the default";
  EXPECT_TRUE(store.HasKey("Name"));
  ASSERT_EQ(store.Entries().size(), 3u);
  EXPECT_EQ(store.Entries()[0].key, "Coins");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Coins"));
  // Flush was not called, so even DeleteAll must leave the counter at 0.
  EXPECT_EQ(persists, 0);
}

}  // namespace
}  // namespace cb

// Behaviour every preference store shares, run against the memory and the SQLite store.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/log.h"
#include "platform/scratch_dir.h"
#include "platform/store/preference_store.h"
#include "platform/store/sqlite_preference_store.h"

namespace cb {
namespace {

struct MemoryBackend {
  // The folder is unused here; the parameter lets the typed fixture call either backend in the
  // same way.
  static std::unique_ptr<PreferenceStore> Open(const test::ScratchDir&) { return MakeMemoryPreferenceStore(); }
};

struct SqliteBackend {
  static std::unique_ptr<PreferenceStore> Open(const test::ScratchDir& dir) {
    std::string error;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir / "prefs.sqlite3", error);
    // EXPECT and not ASSERT, because a gtest ASSERT can only stand in a function that returns
    // void. A failed open is reported with its reason and null is returned.
    EXPECT_TRUE(store) << error;
    return store;
  }
};

template <typename Backend>
class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Must come before store: the store's initialiser uses the folder, and on the way out the store
  // is destroyed before the folder is removed.
  test::ScratchDir dir;
  std::unique_ptr<PreferenceStore> store = Backend::Open(dir);
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Each TYPED_TEST below is built and run once per backend.
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

TYPED_TEST(PreferenceStoreTest, AbsentKeysReadAsTheCallersDefault) {
  // The fixture is a dependent base class in a typed test, so its members are found only through
  // this->.
  PreferenceStore& s = *this->store;
  EXPECT_FALSE(s.HasKey("Coins"));
  EXPECT_EQ(s.GetInt("Coins"), 0);
  EXPECT_EQ(s.GetInt("Day", 1), 1);
  EXPECT_EQ(s.GetFloat("MusicVolume", 1.f), 1.f);
  EXPECT_EQ(s.GetString("SaveGameData", "none"), "none");
  EXPECT_TRUE(s.Entries().empty());
}

TYPED_TEST(PreferenceStoreTest, ValuesReadBackExactlyWithTheirType) {
  PreferenceStore& s = *this->store;
  // The explicit length keeps the zero byte; without it the text would end after "a".
  const std::string nulText("a\0b", 3);
  s.SetInt("max", INT_MAX);
  s.SetInt("min", INT_MIN);
  s.SetFloat("small", 1.17549435e-38f);
  s.SetFloat("volume", 0.3f);
  s.SetString("chinese", "当前人数: 3");
  s.SetString("nul", nulText);
  s.SetString("empty", "");

  EXPECT_EQ(s.GetInt("max"), INT_MAX);
  EXPECT_EQ(s.GetInt("min"), INT_MIN);
  // Compared exactly and not with EXPECT_FLOAT_EQ, so a store that loses even the last bit fails.
  EXPECT_EQ(s.GetFloat("small"), 1.17549435e-38f);
  EXPECT_EQ(s.GetFloat("volume"), 0.3f);
  EXPECT_EQ(s.GetString("chinese"), "当前人数: 3");
  EXPECT_EQ(s.GetString("nul"), nulText);
  // A stored empty text is present and is not the default.
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "default"), "");
}

TYPED_TEST(PreferenceStoreTest, WritingAnotherTypeReplacesValueAndType) {
  PreferenceStore& s = *this->store;
  s.SetInt("PanDirToggleValue", 1);
  s.SetFloat("PanDirToggleValue", 0.5f);
  EXPECT_EQ(s.GetFloat("PanDirToggleValue"), 0.5f);

  // Capture starts after the writes, so the line count covers just the mismatched reads.
  LogCapture capture;
  // The key now holds a float, so both reads give the caller's default and do not convert 0.5.
  EXPECT_EQ(s.GetInt("PanDirToggleValue", 7), 7);
  EXPECT_EQ(s.GetString("PanDirToggleValue", "x"), "x");
  ASSERT_EQ(capture.Lines().size(), 1u) << "one warning per key";
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"PanDirToggleValue\""));

  std::vector<PrefEntry> entries = s.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].type, PrefType::Float);
  EXPECT_EQ(entries[0].floatValue, 0.5f);
}

TYPED_TEST(PreferenceStoreTest, DeleteAllRemovesEveryKey) {
  PreferenceStore& s = *this->store;
  s.SetInt("Day", 4);
  s.SetFloat("SFXVolume", 0.2f);
  s.SetString("SaveGameData", "{}");
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("Day"));
  EXPECT_FALSE(s.HasKey("SaveGameData"));
  EXPECT_EQ(s.GetInt("Day", 1), 1);
  EXPECT_EQ(s.GetFloat("SFXVolume", 1.f), 1.f);
  EXPECT_TRUE(s.Entries().empty());
  // An erased store must still take new writes.
  s.SetInt("Day", 1);
  EXPECT_EQ(s.GetInt("Day"), 1);
}

TYPED_TEST(PreferenceStoreTest, KeysWithQuotesAndSqlAreStoredAsTheyAre) {
  PreferenceStore& s = *this->store;
  // Pasted into a statement or used as a pattern, keys like these would break it or match too
  // much. The last two are the empty key and a seven-byte key with a zero byte inside.
  const std::vector<std::string> keys = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "' OR '1'='1",
                                         "%_*?", "", std::string("nul\0key", 7)};
  // Values start at 10, so none equals the 0 that a missing key would read as.
  for (size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<int>(i) + 10);
  s.SetString("plain", "a'b\"c;--");
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s.GetInt(keys[i]), static_cast<int>(i) + 10) << i;
  EXPECT_EQ(s.GetString("plain"), "a'b\"c;--");
  // Seven keys and "plain" make eight entries, so no two keys were merged.
  EXPECT_EQ(s.Entries().size(), keys.size() + 1);
  // Fails if the key with the zero byte was cut off at that byte.
  EXPECT_FALSE(s.HasKey("nul"));
}

TYPED_TEST(PreferenceStoreTest, EntriesAreSortedByKeyBytes) {
  PreferenceStore& s = *this->store;
  s.SetInt("b", 2);
  s.SetString("中", "z");
  s.SetFloat("a", 1.f);
  s.SetInt("C", 3);
  std::vector<std::string> keys;
  for (const PrefEntry& e : s.Entries()) keys.push_back(e.key);
  // Order is by byte value and not alphabetical: "C" is 0x43, "a" 0x61, "b" 0x62, and the last key
  // starts with the UTF-8 byte 0xE4.
  EXPECT_EQ(keys, (std::vector<std::string>{"C", "a", "b", "中"}));
}

TYPED_TEST(PreferenceStoreTest, FlushKeepsValuesReadable) {
  PreferenceStore& s = *this->store;
  s.SetInt("Coins", 3);
  s.Flush();
  s.SetInt("Coins", 4);
  EXPECT_EQ(s.GetInt("Coins"), 4);
  s.Flush();
  // The second flush has nothing pending and must change nothing.
  s.Flush();
  EXPECT_EQ(s.GetInt("Coins"), 4);
}

}  // namespace
}  // namespace cb

// Coins and the day come from the store, which a damaged file or a hand edit can fill with values
// the game never writes: the scene starts from the nearest value it can show, says so, and keeps it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/settlement_scene.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

struct StoredCount {
  std::string key;
  int stored;
  int shown;
  std::string label;
};

void PrintTo(const StoredCount& c, std::ostream* out) { *out << c.key << " " << c.stored; }

class StoredCounts : public SettlementTest, public ::testing::WithParamInterface<StoredCount> {};

TEST_P(StoredCounts, OutOfRangeValuesAreCorrectedWithAWarning) {
  const StoredCount& c = GetParam();
  store->SetInt(c.key, c.stored);
  LogCapture log;
  Load();
  Step();
  const bool corrected = c.stored != c.shown;
  EXPECT_EQ(log.Contains(LogLevel::Warning, "\"" + c.key + "\""), corrected);
  EXPECT_EQ(store->GetInt(c.key, 0), c.shown) << "the corrected value is kept";
  if (c.key == "Day") {
    EXPECT_EQ(GameManager::day.Get(), c.shown);
    EXPECT_EQ(p.dayText->text(), c.label);
  } else {
    EXPECT_EQ(p.gm->GetCoins(), c.shown);
    EXPECT_EQ(p.coinsText->text(), c.label);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settlement, StoredCounts,
    ::testing::Values(StoredCount{"Day", -3, 1, "第1天"}, StoredCount{"Day", 0, 1, "第1天"},
                      StoredCount{"Day", 41, 41, "第41天"}, StoredCount{"Day", INT_MAX, 1000000, "第1000000天"},
                      StoredCount{"Coins", -5, 0, "0"}, StoredCount{"Coins", 0, 0, "0"},
                      StoredCount{"Coins", 123, 123, "123"},
                      StoredCount{"Coins", INT_MAX, 1000000000, "1000000000"}),
    [](const auto& info) {
      std::string stored = std::to_string(info.param.stored);
      if (stored[0] == '-') stored = "minus" + stored.substr(1);
      return info.param.key + "_" + stored;
    });

}  // namespace
}  // namespace cb::testing

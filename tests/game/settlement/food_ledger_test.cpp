/*
 * Checks the manager's accounts of food, coins and the day, together with the labels that show
 * them. Food is kept as entries in order of arrival, each tied to the object that brought it,
 * beside a running total that must agree after meals and withdrawals. Adjustments without an
 * object change just the total. Values in the store have to be set before Load, because start-up
 * reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

// One registration of food; the same owner may appear several times, and the order in the vector
// is the order of arrival.
struct Entry {
  char owner;  // 'a' or 'b'
  int units;
};

struct WithdrawCase {
  std::string name;
  std::vector<Entry> ledger;
  int amount;
  bool isRemoval;
  std::vector<int> ledgerAfter;
  int totalAfter;
  bool labelRefreshed;
};

class WithdrawalTable : public SettlementTest, public ::testing::WithParamInterface<WithdrawCase> {};

TEST_P(WithdrawalTable, WalksTheLedgerForOneElement) {
  const WithdrawCase& c = GetParam();
  Load();
  Step();
  GameObject* a = app.CreateObject("a");
  GameObject* b = app.CreateObject("b");
  for (const Entry& e : c.ledger) p.gm->AddBerries(e.units, e.owner == 'a' ? a : b);
  // A marker no refresh would write, so any other text afterwards proves the label was rewritten.
  p.berryText->SetText("stale");

  // The withdrawal is always made for a, so entries of b must come through untouched.
  p.gm->AddBerries(c.amount, a, c.isRemoval);
  EXPECT_EQ(Ledger(), c.ledgerAfter);
  EXPECT_EQ(p.gm->totalBerryFeedPower, c.totalAfter);
  EXPECT_EQ(p.berryText->text() != "stale", c.labelRefreshed);
}

// With a1, b2, a2 and 3 to withdraw, a's first entry gives 1 and its second gives 2, which leaves
// b's 2. Entries used up are dropped, and a part-used one keeps its rest, as 2 and 2 less 3 leave
// 1. A valid removal that finds no entry still refreshes the label; a negative amount without the
// removal flag, or a positive one with it, does nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Withdrawal, WithdrawalTable,
    ::testing::Values(WithdrawCase{"PartOfOneEntry", {{'a', 3}}, -1, true, {2}, 2, true},
                      WithdrawCase{"RegisteredTwiceBothGoOldestFirst", {{'a', 1}, {'b', 2}, {'a', 2}}, -3, true, {2}, 2, true},
                      WithdrawCase{"RegisteredTwicePartOfTheSecond", {{'a', 2}, {'a', 2}}, -3, true, {1}, 1, true},
                      WithdrawCase{"OnlyTheGivenElement", {{'b', 2}}, -2, true, {2}, 2, true},
                      WithdrawCase{"NotARemoval", {{'a', 2}}, -2, false, {2}, 2, false},
                      WithdrawCase{"PositiveAmount", {{'a', 2}}, 2, true, {2}, 2, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, RegistrationIgnoresNothingToAdd) {
  Load();
  Step();
  GameObject* a = app.CreateObject("a");
  p.berryText->SetText("stale");
  p.gm->AddBerries(0, a);
  // With an object given, a negative amount that is not flagged as a removal is ignored.
  p.gm->AddBerries(-1, a);
  EXPECT_TRUE(p.gm->berryList.empty());
  EXPECT_EQ(p.gm->totalBerryFeedPower, 0);
  EXPECT_EQ(p.berryText->text(), "stale");
}

TEST_F(SettlementTest, FoodEatenUpAndThenRemovedWithdrawsNothing) {
  Load();
  Step();
  AddVillager();
  Ref<GameObject> eaten = AddFood(2);
  AddFood(3);
  Step();
  p.gm->FeedPeople();
  // The meal used up the older entry exactly, so its object is already without an entry when it is
  // destroyed.
  EXPECT_EQ(Ledger(), std::vector<int>{3});
  Step();  // the eaten element goes and tries to withdraw its 2 units
  EXPECT_FALSE(eaten);
  EXPECT_EQ(p.gm->totalBerryFeedPower, 3);
  EXPECT_EQ(p.berryText->text(), "3/2");
}

TEST_F(SettlementTest, APartlyEatenElementWithdrawsOnlyWhatIsLeft) {
  Load();
  Step();
  AddVillager();
  GameObject* food = AddFood(3);
  Step();
  p.gm->FeedPeople();
  // The villager ate 2 of the 3 units. Taking back the full 3 on removal would push the total to
  // -2.
  EXPECT_EQ(p.gm->totalBerryFeedPower, 1);
  Remove(food);
  Step();
  EXPECT_TRUE(p.gm->berryList.empty());
  EXPECT_EQ(p.gm->totalBerryFeedPower, 0);
}

TEST_F(SettlementTest, BareAdjustmentHasNoEntry) {
  Load();
  Step();
  // No object is given, so the total moves from 0 to 4 and then to 3 without a ledger entry. The
  // label ends in 0 because there are no villagers to feed.
  p.gm->AddBerries(4);
  p.gm->AddBerries(-1);
  EXPECT_TRUE(p.gm->berryList.empty());
  EXPECT_EQ(p.berryText->text(), "3/0");
}

TEST_F(SettlementTest, CoinsGoBelowZeroAndAreFlushedAtOnce) {
  store->SetInt("Coins", 10);
  Load();
  Step();
  EXPECT_EQ(p.coinsText->text(), "10");
  // Spending is not limited by the balance: 10 less 50 is stored and shown as -40.
  p.gm->AddCoins(-50);
  EXPECT_EQ(p.gm->GetCoins(), -40);
  EXPECT_EQ(p.coinsText->text(), "-40");
  EXPECT_TRUE(store->FlushedInt("Coins", -40));
}

TEST_F(SettlementTest, StartUpReadsDayAndCoinsAndResetsTheSpeed) {
  store->SetInt("Day", 7);
  // Both speeds are static and keep their values across a load, so they are set to something other
  // than normal to see which one start-up resets.
  GameManager::gameSpeed = 5.f;
  GameManager::lastNonZeroSpeed = 5.f;
  Load();
  Step();
  EXPECT_EQ(GameManager::day.Get(), 7);
  EXPECT_EQ(p.dayText->text(), "第7天");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(p.dayText->text(), "Day 7") << "a switch rewrites the day at once";
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(p.coinsText->text(), "0");
  EXPECT_EQ(p.berryText->text(), "0/0");
  EXPECT_EQ(GameManager::gameSpeed.Get(), 1.f);
  // Only the current speed goes back to 1; the last running speed is left as it was.
  EXPECT_EQ(GameManager::lastNonZeroSpeed.Get(), 5.f);
  EXPECT_EQ(p.timeFace->sprite, "normal");
  EXPECT_FALSE(p.freezeOverlay->activeSelf());
  EXPECT_FALSE(p.speedOverlay->activeSelf());
}

}  // namespace
}  // namespace cb::testing

// The food list keeps the order food came in through withdrawals from its middle and meals from its
// front, with the units listed summed as it goes.
#include <gtest/gtest.h>

#include <vector>

#include "game/settlement/food_list.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace cb {
namespace {

class FoodListTest : public ::testing::Test {
 protected:
  App app;
  Ref<GameObject> a{app.CreateObject("a")}, b{app.CreateObject("b")}, c{app.CreateObject("c")};
  FoodList food;

  struct Entry {
    GameObject* piece;
    int units;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> Entries() const {
    std::vector<Entry> out;
    int sum = 0;
    for (const FoodList::Item& item : food) {
      out.push_back({item.berryGO.Get(), item.feedPower});
      sum += item.feedPower;
    }
    EXPECT_EQ(food.FeedPower(), sum) << "the running sum is the units listed";
    EXPECT_EQ(food.size(), out.size());
    return out;
  }
  // Meals of one unit each until the list is empty: whose food is eaten, in turn.
  std::vector<GameObject*> EatAll() {
    std::vector<GameObject*> eaten;
    while (!food.empty()) {
      const Ref<GameObject> oldest = food.front().berryGO;
      Ref<GameObject> eatenUp;
      EXPECT_EQ(food.BiteOldest(1, eatenUp), 1);
      eaten.push_back(oldest.Get());
      if (eatenUp) {
        EXPECT_EQ(eatenUp, oldest);
      }
    }
    return eaten;
  }
};

TEST_F(FoodListTest, AWithdrawalFromTheMiddleLeavesTheOthersInTheirOrder) {
  food.Add(a, 1);
  food.Add(b, 2);
  food.Add(c, 1);
  food.Add(b, 1);
  EXPECT_EQ(food.Withdraw(b, 2), 2) << "b's oldest entry only";
  EXPECT_EQ(Entries(), (std::vector<Entry>{{a.Get(), 1}, {c.Get(), 1}, {b.Get(), 1}}));
  EXPECT_EQ(EatAll(), (std::vector<GameObject*>{a.Get(), c.Get(), b.Get()}));
}

TEST_F(FoodListTest, AWithdrawalTakesThePiecesEntriesOldestFirstAndStopsPartWay) {
  food.Add(a, 2);
  food.Add(b, 1);
  food.Add(a, 3);
  EXPECT_EQ(food.Withdraw(a, 4), 4);
  EXPECT_EQ(Entries(), (std::vector<Entry>{{b.Get(), 1}, {a.Get(), 1}}));
  EXPECT_EQ(food.Withdraw(a, 5), 1) << "only what it has";
  EXPECT_EQ(food.Withdraw(a, 1), 0) << "nothing left of it";
  EXPECT_EQ(food.Withdraw(c, 1), 0) << "never listed";
  EXPECT_EQ(Entries(), (std::vector<Entry>{{b.Get(), 1}}));
}

TEST_F(FoodListTest, AMealEatsThroughTheOldestAndHandsBackWhatItEmptied) {
  food.Add(a, 3);
  food.Add(b, 1);
  food.Add(a, 1);
  Ref<GameObject> eatenUp;
  EXPECT_EQ(food.BiteOldest(2, eatenUp), 2);
  EXPECT_FALSE(eatenUp) << "a's first entry still has a unit";
  EXPECT_EQ(food.BiteOldest(2, eatenUp), 1) << "a bite never reaches past the oldest entry";
  EXPECT_EQ(eatenUp, a);
  // The meal took a's oldest entry: its withdrawal now takes the one listed later.
  EXPECT_EQ(food.Withdraw(a, 1), 1);
  EXPECT_EQ(Entries(), (std::vector<Entry>{{b.Get(), 1}}));
  EXPECT_EQ(food.BiteOldest(1, eatenUp), 1);
  EXPECT_EQ(eatenUp, b);
  EXPECT_EQ(food.BiteOldest(1, eatenUp), 0) << "nothing left to eat";
  EXPECT_TRUE(food.empty());
}

TEST_F(FoodListTest, NothingToAddIsNotListed) {
  food.Add(a, 0);
  food.Add(a, -2);
  EXPECT_TRUE(food.empty());
  EXPECT_EQ(food.FeedPower(), 0);
}

}  // namespace
}  // namespace cb

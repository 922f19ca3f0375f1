/*
 * Checks the two things the fake publisher keeps: a log of the calls made on it, in order, and a
 * table of reward handlers looked up by key. A test registers handlers, delivers a reward itself
 * and counts what ran, so no video or waiting is involved.
 */
#include "platform/publisher/fake_publisher.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

TEST(FakePublisher, RecordsCallsInOrder) {
  FakePublisher publisher;
  // Calls go in through the base interface and the log is read from the fake, so this also covers
  // the virtual dispatch.
  Publisher& layer = publisher;
  layer.SetLoadingPanelVisible(false);
  layer.SetOnScreenLogEnabled(false);
  layer.ShowInterstitial();
  layer.ShowRewardedVideo("key_G_RewardAddBerries");
  layer.ShowInterstitial();
  // An argument follows its call's name after a colon, with bools spelled out; a call without
  // arguments is logged as the bare name.
  EXPECT_EQ(publisher.Calls(),
            (std::vector<std::string>{"SetLoadingPanelVisible:false", "SetOnScreenLogEnabled:false", "ShowInterstitial",
                                      "ShowRewardedVideo:key_G_RewardAddBerries", "ShowInterstitial"}));
  EXPECT_EQ(publisher.CallCount("ShowInterstitial"), 2);
  EXPECT_EQ(publisher.CallCount("ShowMoreGames"), 0);
}

TEST(FakePublisher, DeliversRewardsByKey) {
  FakePublisher publisher;
  int berries = 0, coins = 0, replaced = 0;
  publisher.RegisterRewardHandler("key_G_RewardAddBerries", [&] { ++berries; });
  publisher.RegisterRewardHandler("key_Reward_AddCoins", [&] { ++replaced; });
  // Registering a key again replaces its handler instead of adding one, so two deliveries give
  // coins 2 and replaced 0.
  publisher.RegisterRewardHandler("key_Reward_AddCoins", [&] { ++coins; });

  EXPECT_TRUE(publisher.DeliverReward("key_Reward_AddCoins"));
  EXPECT_TRUE(publisher.DeliverReward("key_Reward_AddCoins"));
  EXPECT_FALSE(publisher.DeliverReward("key_G_RewardAddPeople"));
  EXPECT_EQ(coins, 2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(berries, 0);

  publisher.ClearRewardHandlers();
  EXPECT_FALSE(publisher.DeliverReward("key_G_RewardAddBerries"));
  EXPECT_EQ(berries, 0);
}

TEST(FakePublisher, AHandlerMayReplaceItselfWhileRunning) {
  FakePublisher publisher;
  int first = 0, second = 0;
  publisher.RegisterRewardHandler("key_G_RewardAddPeople", [&] {
    ++first;
    // The running handler overwrites its own table entry, so its function object must outlive that
    // entry until the call returns. The new handler waits for the next delivery.
    publisher.RegisterRewardHandler("key_G_RewardAddPeople", [&] { ++second; });
  });
  EXPECT_TRUE(publisher.DeliverReward("key_G_RewardAddPeople"));
  EXPECT_TRUE(publisher.DeliverReward("key_G_RewardAddPeople"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace cb

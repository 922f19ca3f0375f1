/*
 * Drives the local publisher through time by hand: a rewarded video is a countdown that Update
 * shortens, and the handler for its key runs when the time is up. The tests cover what may happen
 * around that countdown, such as a second request, a cancel, a late or absent handler and a
 * handler that starts another video. Interstitials and information panels are checked to be
 * separate from it.
 */
#include "platform/publisher/local_publisher.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace cb {
namespace {

class LocalPublisherTest : public ::testing::Test {
 protected:
  // The handlers capture this, and the counters they raise already hold zero, since member
  // initialisers run before the constructor's body.
  LocalPublisherTest() {
    publisher.RegisterRewardHandler("key_G_RewardAddBerries", [this] { ++berries; });
    publisher.RegisterRewardHandler("key_Reward_AddCoins", [this] { ++coins; });
  }

  LocalPublisher publisher{3.f};
  int berries = 0;
  int coins = 0;
};

TEST_F(LocalPublisherTest, RewardedVideoDeliversOnceWhenTheCountdownEnds) {
  publisher.ShowRewardedVideo("key_G_RewardAddBerries");
  EXPECT_TRUE(publisher.IsShowingRewardedVideo());
  EXPECT_EQ(publisher.RewardSecondsLeft(), 3.f);

  publisher.Update(1.f);
  publisher.Update(1.5f);
  EXPECT_EQ(berries, 0);
  // 3 less 1 and 1.5 leaves 0.5, so the next update of 0.5 lands exactly on the end and must
  // already pay.
  EXPECT_FLOAT_EQ(publisher.RewardSecondsLeft(), 0.5f);

  publisher.Update(0.5f);
  EXPECT_EQ(berries, 1);
  EXPECT_FALSE(publisher.IsShowingRewardedVideo());
  EXPECT_EQ(publisher.RewardSecondsLeft(), 0.f);

  // Time passing after the end must not pay a second time.
  publisher.Update(10.f);
  EXPECT_EQ(berries, 1);
  EXPECT_EQ(coins, 0);
}

TEST(LocalPublisher, AVideoLastsAsLongAsARealOne) {
  LocalPublisher publisher;
  int rewards = 0;
  publisher.RegisterRewardHandler("key_G_RewardAddPeople", [&] { ++rewards; });
  publisher.ShowRewardedVideo("key_G_RewardAddPeople");
  EXPECT_EQ(publisher.RewardSecondsLeft(), 15.f);
  // 840 frames of 1/60 s make 14 s of the default 15. The 61 frames that follow are one more than
  // the last second needs, which absorbs the rounding of the summed steps.
  for (int frame = 0; frame < 14 * 60; ++frame) publisher.Update(1.f / 60.f);
  EXPECT_EQ(rewards, 0) << "still playing after 14 s";
  for (int frame = 0; frame < 61; ++frame) publisher.Update(1.f / 60.f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(LocalPublisherTest, ASecondVideoWhileOneShowsEarnsNothingExtra) {
  publisher.ShowRewardedVideo("key_G_RewardAddBerries");
  publisher.Update(2.f);
  publisher.ShowRewardedVideo("key_Reward_AddCoins");
  EXPECT_EQ(publisher.RewardKey(), "key_G_RewardAddBerries");
  // The refused request did not restart the countdown: 2 s and 1 s complete the first video. The
  // further 5 s would expose a second video that had been queued.
  publisher.Update(1.f);
  publisher.Update(5.f);
  EXPECT_EQ(berries, 1);
  EXPECT_EQ(coins, 0);
}

TEST_F(LocalPublisherTest, CancelledVideoEarnsNothing) {
  publisher.ShowRewardedVideo("key_Reward_AddCoins");
  publisher.CancelRewardedVideo();
  EXPECT_FALSE(publisher.IsShowingRewardedVideo());
  publisher.Update(5.f);
  EXPECT_EQ(coins, 0);
}

TEST_F(LocalPublisherTest, HandlerIsLookedUpWhenTheVideoEnds) {
  publisher.ShowRewardedVideo("key_G_RewardAddPeople");
  int people = 0;
  // Registered only after the video began, yet it is the one that runs, because the key is looked
  // up at the end.
  publisher.RegisterRewardHandler("key_G_RewardAddPeople", [&] { ++people; });
  publisher.Update(3.f);
  EXPECT_EQ(people, 1);

  LogCapture capture;
  publisher.ClearRewardHandlers();
  publisher.ShowRewardedVideo("key_G_RewardAddPeople");
  // With no handler left the video still runs out, and a warning naming the key takes the place of
  // the reward.
  publisher.Update(3.f);
  EXPECT_EQ(people, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key_G_RewardAddPeople"));
}

TEST_F(LocalPublisherTest, HandlerCanStartTheNextVideo) {
  publisher.RegisterRewardHandler("key_Reward_AddCoins", [this] {
    ++coins;
    // A request is ignored while a video shows, so the finished one must be cleared before its
    // handler runs, or this call would be lost. The test on coins stops the chain after the second
    // video.
    if (coins == 1) publisher.ShowRewardedVideo("key_Reward_AddCoins");
  });
  publisher.ShowRewardedVideo("key_Reward_AddCoins");
  publisher.Update(3.f);
  EXPECT_TRUE(publisher.IsShowingRewardedVideo());
  publisher.Update(3.f);
  EXPECT_EQ(coins, 2);
  EXPECT_FALSE(publisher.IsShowingRewardedVideo());
}

TEST_F(LocalPublisherTest, InterstitialOnlyLogs) {
  LogCapture capture;
  publisher.ShowInterstitial();
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Interstitial"));
  EXPECT_FALSE(publisher.IsShowingRewardedVideo());
  EXPECT_EQ(publisher.ActiveInfoPanel(), "");
}

TEST_F(LocalPublisherTest, InformationScreensOpenOnePanelAtATime) {
  struct Case {
    void (LocalPublisher::*open)();
    const char* panel;
  };
  for (const Case& c : {Case{&LocalPublisher::OpenPrivacyPolicy, "privacy"},
                        Case{&LocalPublisher::OpenCustomerService, "service"},
                        Case{&LocalPublisher::ShowMoreGames, "moreGames"}}) {
    (publisher.*c.open)();
    // Nothing closes the panel between cases, so each opening has to replace the one before.
    EXPECT_EQ(publisher.ActiveInfoPanel(), c.panel);
  }
  publisher.CloseInfoPanel();
  EXPECT_EQ(publisher.ActiveInfoPanel(), "");
}

}  // namespace
}  // namespace cb

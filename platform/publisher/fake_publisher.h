#pragma once
// A publisher for tests: records every call in order and delivers rewards on demand.
#include <string>
#include <vector>

#include "platform/publisher/publisher.h"
#include "platform/publisher/reward_handlers.h"

namespace cb {

class FakePublisher : public Publisher {
 public:
  void ShowInterstitial() override { Record("ShowInterstitial"); }
  void ShowRewardedVideo(const std::string& rewardKey) override { Record("ShowRewardedVideo:" + rewardKey); }
  void RegisterRewardHandler(const std::string& rewardKey, std::function<void()> onRewarded) override;
  void ClearRewardHandlers() override;
  void OpenPrivacyPolicy() override { Record("OpenPrivacyPolicy"); }
  void OpenCustomerService() override { Record("OpenCustomerService"); }
  void ShowMoreGames() override { Record("ShowMoreGames"); }
  void SetLoadingPanelVisible(bool visible) override;
  void SetOnScreenLogEnabled(bool enabled) override;

  // Calls the handler registered for rewardKey, as the ad network would; false when none is.
  bool DeliverReward(const std::string& rewardKey) { return handlers_.Deliver(rewardKey); }

  // Calls such as "ShowInterstitial", "ShowRewardedVideo:key_G_RewardAddBerries",
  // "RegisterRewardHandler:key_Reward_AddCoins", "SetLoadingPanelVisible:false".
  const std::vector<std::string>& Calls() const { return calls_; }
  int CallCount(const std::string& call) const;
  void ClearCalls() { calls_.clear(); }

 private:
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  RewardHandlers handlers_;
};

}  // namespace cb

#pragma once
// The publisher of a build without an ad network. Interstitials only log; a rewarded video is a
// countdown that earns its reward when it runs out; the information screens are small panels the
// desktop game draws from ActiveInfoPanel().
#include <string>

#include "platform/publisher/publisher.h"
#include "platform/publisher/reward_handlers.h"

namespace cb {

class LocalPublisher : public Publisher {
 public:
  // About as long as a real rewarded video, so a reward costs the player what it would on a phone.
  static constexpr float kRewardedVideoSeconds = 15.f;

  explicit LocalPublisher(float rewardDelaySeconds = kRewardedVideoSeconds) : rewardDelaySeconds_(rewardDelaySeconds) {}

  void ShowInterstitial() override;
  void ShowRewardedVideo(const std::string& rewardKey) override;
  void RegisterRewardHandler(const std::string& rewardKey, std::function<void()> onRewarded) override;
  void ClearRewardHandlers() override { handlers_.Clear(); }
  void OpenPrivacyPolicy() override { activeInfoPanel_ = "privacy"; }
  void OpenCustomerService() override { activeInfoPanel_ = "service"; }
  void ShowMoreGames() override { activeInfoPanel_ = "moreGames"; }
  void SetLoadingPanelVisible(bool visible) override { loadingPanelVisible_ = visible; }
  void SetOnScreenLogEnabled(bool enabled) override { onScreenLogEnabled_ = enabled; }

  // Runs the rewarded-video countdown on unscaled time, so it also runs while the game is paused.
  // The reward goes to the handler registered for the key when the countdown ends.
  void Update(float unscaledDt) override;
  // Closing the video early earns nothing.
  void CancelRewardedVideo();

  bool IsShowingRewardedVideo() const { return showingRewardedVideo_; }
  float RewardSecondsLeft() const { return showingRewardedVideo_ ? rewardSecondsLeft_ : 0.f; }
  const std::string& RewardKey() const { return rewardKey_; }
  // "privacy", "service", "moreGames" or "" when no panel is open.
  const std::string& ActiveInfoPanel() const { return activeInfoPanel_; }
  void CloseInfoPanel() { activeInfoPanel_.clear(); }
  bool IsLoadingPanelVisible() const { return loadingPanelVisible_; }
  bool IsOnScreenLogEnabled() const { return onScreenLogEnabled_; }

 private:
  float rewardDelaySeconds_;
  RewardHandlers handlers_;
  bool showingRewardedVideo_ = false;
  float rewardSecondsLeft_ = 0.f;
  std::string rewardKey_;
  std::string activeInfoPanel_;
  bool loadingPanelVisible_ = false;
  bool onScreenLogEnabled_ = false;
};

}  // namespace cb

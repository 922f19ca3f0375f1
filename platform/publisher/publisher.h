#pragma once
// The publisher's service layer as the game sees it: ads and a few information screens. The game
// reads no result of any call; a rewarded video reports its reward through the handler registered
// for its reward key.
#include <functional>
#include <string>

namespace cb {

class Publisher {
 public:
  virtual ~Publisher();

  virtual void ShowInterstitial() = 0;
  // Completion comes back through the handler registered for rewardKey.
  virtual void ShowRewardedVideo(const std::string& rewardKey) = 0;
  // Replaces an earlier handler for the same key.
  virtual void RegisterRewardHandler(const std::string& rewardKey, std::function<void()> onRewarded) = 0;
  virtual void ClearRewardHandlers() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenCustomerService() = 0;
  virtual void ShowMoreGames() = 0;
  virtual void SetLoadingPanelVisible(bool visible) = 0;
  virtual void SetOnScreenLogEnabled(bool enabled) = 0;
  // Called once a frame with unscaled time, for layers that run timers of their own.
  virtual void Update(float /*unscaledDelta*/) {}
};

}  // namespace cb

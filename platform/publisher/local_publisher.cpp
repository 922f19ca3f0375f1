#include "platform/publisher/local_publisher.h"

#include "platform/core/log.h"

namespace cb {

void LocalPublisher::ShowInterstitial() { Log::Info("Interstitial requested; this build shows no ads."); }

void LocalPublisher::ShowRewardedVideo(const std::string& rewardKey) {
  // One video at a time, as on a phone: a second press while one plays earns nothing extra.
  if (showingRewardedVideo_) {
    Log::Info("Rewarded video for " + rewardKey + " ignored: the video for " + rewardKey_ + " is still showing.");
    return;
  }
  showingRewardedVideo_ = true;
  rewardKey_ = rewardKey;
  rewardSecondsLeft_ = rewardDelaySeconds_;
  Log::Info("Rewarded video for " + rewardKey + " started.");
}

void LocalPublisher::RegisterRewardHandler(const std::string& rewardKey, std::function<void()> onRewarded) {
  handlers_.Register(rewardKey, std::move(onRewarded));
}

void LocalPublisher::Update(float unscaledDt) {
  if (!showingRewardedVideo_) return;
  if (unscaledDt > 0.f) rewardSecondsLeft_ -= unscaledDt;
  if (rewardSecondsLeft_ > 0.f) return;
  // Finish before delivering: the handler may ask for the next video.
  showingRewardedVideo_ = false;
  rewardSecondsLeft_ = 0.f;
  std::string key = std::move(rewardKey_);
  rewardKey_.clear();
  if (!handlers_.Deliver(key)) Log::Warning("Rewarded video for " + key + " finished, but no handler is registered.");
}

void LocalPublisher::CancelRewardedVideo() {
  if (!showingRewardedVideo_) return;
  Log::Info("Rewarded video for " + rewardKey_ + " closed early; no reward.");
  showingRewardedVideo_ = false;
  rewardSecondsLeft_ = 0.f;
  rewardKey_.clear();
}

}  // namespace cb

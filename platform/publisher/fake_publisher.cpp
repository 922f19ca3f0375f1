/*
 * Turns publisher calls into text entries, any argument following a colon, and keeps reward
 * handlers so that a test can fire them later.
 */
#include "platform/publisher/fake_publisher.h"

#include <algorithm>

namespace cb {

void FakePublisher::RegisterRewardHandler(const std::string& rewardKey, std::function<void()> onRewarded) {
  Record("RegisterRewardHandler:" + rewardKey);
  handlers_.Register(rewardKey, std::move(onRewarded));
}

void FakePublisher::ClearRewardHandlers() {
  Record("ClearRewardHandlers");
  // Entries already in calls_ stay; only the handlers go.
  handlers_.Clear();
}

void FakePublisher::SetLoadingPanelVisible(bool visible) {
  Record(std::string("SetLoadingPanelVisible:") + (visible ? "true" : "false"));
}

void FakePublisher::SetOnScreenLogEnabled(bool enabled) {
  Record(std::string("SetOnScreenLogEnabled:") + (enabled ? "true" : "false"));
}

int FakePublisher::CallCount(const std::string& call) const {
  // Whole entries are compared: "ShowRewardedVideo" does not count "ShowRewardedVideo:coins".
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace cb

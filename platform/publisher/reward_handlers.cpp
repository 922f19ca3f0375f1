#include "platform/publisher/reward_handlers.h"

namespace cb {

void RewardHandlers::Register(const std::string& rewardKey, std::function<void()> onRewarded) {
  if (onRewarded) {
    handlers_[rewardKey] = std::move(onRewarded);
  } else {
    handlers_.erase(rewardKey);
  }
}

bool RewardHandlers::Deliver(const std::string& rewardKey) {
  auto it = handlers_.find(rewardKey);
  if (it == handlers_.end()) return false;
  // A handler may register or clear handlers; call a copy.
  std::function<void()> handler = it->second;
  handler();
  return true;
}

}  // namespace cb

#pragma once
// Reward handlers by key, shared by the publishers.
#include <functional>
#include <map>
#include <string>

namespace cb {

class RewardHandlers {
 public:
  void Register(const std::string& rewardKey, std::function<void()> onRewarded);
  void Clear() { handlers_.clear(); }
  // Calls the handler for rewardKey; false when none is registered.
  bool Deliver(const std::string& rewardKey);

 private:
  std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace cb

/*
 * Routes the game's calls to the layer owned by the current App's service, and passes that layer
 * the frame's unscaled time. With no App, or an App without this service, callers get one shared
 * layer whose methods are empty, so they need no null check.
 */
#include "platform/publisher/publisher_service.h"

#include "platform/core/app.h"
#include "platform/core/time.h"

namespace cb {
namespace {
// Drops registered handlers, so a reward asked for here is never reported.
class SilentPublisher : public Publisher {
 public:
  void ShowInterstitial() override {}
  void ShowRewardedVideo(const std::string&) override {}
  void RegisterRewardHandler(const std::string&, std::function<void()>) override {}
  void ClearRewardHandlers() override {}
  void OpenPrivacyPolicy() override {}
  void OpenCustomerService() override {}
  void ShowMoreGames() override {}
  void SetLoadingPanelVisible(bool) override {}
  void SetOnScreenLogEnabled(bool) override {}
};
}  // namespace

void PublisherService::ReadInput() { publisher_->Update(Time::unscaledDeltaTime); }

// Look the layer up for each use: a reference kept longer dangles once the owning service is gone.
Publisher& PublisherService::Layer() {
  if (App::HasCurrent())
    if (auto* service = App::Current().Service<PublisherService>()) return service->publisher();
  static SilentPublisher silent;
  return silent;
}

}  // namespace cb

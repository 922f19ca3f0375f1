#pragma once
// Owns the publisher layer for the App; game code reaches it through PublisherService::Layer().
// Without one (a behaviour tested alone) calls go to a layer that does nothing.
#include <memory>

#include "platform/core/app_service.h"
#include "platform/publisher/publisher.h"

namespace cb {

class PublisherService : public AppService {
 public:
  explicit PublisherService(std::unique_ptr<Publisher> publisher) : publisher_(std::move(publisher)) {}
  Publisher& publisher() { return *publisher_; }
  // The layer's own timers run on unscaled time, so a reward still arrives while the game is stopped.
  void ReadInput() override;

  static Publisher& Layer();

 private:
  std::unique_ptr<Publisher> publisher_;
};

}  // namespace cb

#pragma once
// Keeps the stored day clock and running combinations close to the real ones between board saves,
// so quitting mid-day or mid-work and loading again loses a few seconds at most, not the day.
#include "platform/core/component.h"

namespace cb {

class RunningStateKeeper : public Behaviour<RunningStateKeeper> {
 public:
  static constexpr float kRefreshSeconds = 5.f;  // of game time

  void OnUpdate() override;

 private:
  float sinceRefresh_ = 0.f;
};

}  // namespace cb

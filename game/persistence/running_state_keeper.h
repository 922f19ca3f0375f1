#pragma once
// Keeps the stored day clock and running combinations close to the real ones between board saves,
// so quitting mid-day or mid-work and loading again loses a few seconds at most, not the day. A meal
// stores the new day number at once, so the clock is stored with it: a load never eats it twice.
#include "platform/core/component.h"

namespace cb {

class RunningStateKeeper : public Behaviour<RunningStateKeeper> {
 public:
  static constexpr float kRefreshSeconds = 5.f;  // of game time

  void OnUpdate() override;

 private:
  float sinceRefresh_ = 0.f;
  int dayStored_ = -1;
};

}  // namespace cb

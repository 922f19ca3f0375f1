#pragma once
// Removes its object a while after it starts (puffs, short effects). Scaled time: a frozen game
// keeps its effects.
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace cb {

class DestroyAfterTime : public Behaviour<DestroyAfterTime> {
 public:
  float destroyTime = 2.f;  // seconds

  void OnStart() override;

 private:
  Routine RemoveLater(float seconds);
};

}  // namespace cb

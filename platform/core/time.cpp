/*
 * Gives the clocks their starting values; Reset puts the same ones back, so the two lists must
 * stay in step.
 */
#include "platform/core/time.h"

namespace cb {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = 0.02f;
double Time::time = 0;
double Time::unscaledTime = 0;
uint64_t Time::frameCount = 0;

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02f;
  time = unscaledTime = 0;
  frameCount = 0;
}

}  // namespace cb

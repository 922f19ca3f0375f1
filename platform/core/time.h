#pragma once
// The frame clocks, written by the frame loop once per frame and read by everyone.
#include <cstdint>

namespace cb {

struct Time {
  static float deltaTime;          // scaled: unscaled x timeScale
  static float unscaledDeltaTime;
  static float timeScale;          // 0 stops scaled time and physics
  static float fixedDeltaTime;     // physics step, in scaled seconds
  static double time;              // scaled seconds since the app started
  static double unscaledTime;
  static uint64_t frameCount;      // frames begun since the app started

  static void Reset();
};

}  // namespace cb

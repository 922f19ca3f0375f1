#pragma once
// Seedable random numbers shared by the whole game.
#include <cstdint>

namespace cb {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float Value();
  static uint64_t Bits64();
};

}  // namespace cb

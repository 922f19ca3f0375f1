#include "platform/core/random.h"

#include <random>

namespace cb {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(std::random_device{}());
  return engine;
}
}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Value() {
  // Dividing by the largest draw includes 1 itself.
  constexpr double kMax = static_cast<double>(std::mt19937_64::max());
  return static_cast<float>(static_cast<double>(Engine()()) / kMax);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // By hand rather than std::uniform_int_distribution, whose draws differ between standard
  // libraries: a seed plays the same run on the desktop and in the browser. The bias of the
  // remainder is below 2^-32 for any span an int can have.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Engine()() % span));
}

uint64_t Random::Bits64() { return Engine()(); }

}  // namespace cb

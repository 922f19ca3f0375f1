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
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(Engine());
}

uint64_t Random::Bits64() { return Engine()(); }

}  // namespace cb

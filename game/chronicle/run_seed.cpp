/*
 * Chooses a run's seed, mixes it with the day for later days, and parses typed digits.
 */
#include "game/chronicle/run_seed.h"

#include "platform/core/random.h"

namespace cb {

std::uint32_t TakeRunSeed() {
  if (std::optional<std::uint32_t> typed = RunSeed::pending.Get()) {
    RunSeed::pending = std::nullopt;
    // The remainder brings a pending seed that never went through ParseSeed into range too.
    return *typed % kSeedLimit;
  }
  return static_cast<std::uint32_t>(Random::Bits64() % kSeedLimit);
}

std::uint64_t RandomSeedForDay(std::uint32_t seed, int day) {
  if (day <= 1) return seed;
  // splitmix64's finaliser: neighbouring days land far apart.
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint32_t>(day);
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::optional<std::uint32_t> ParseSeed(std::string_view digits) {
  // The length limit also rules out overflow: nine digits reach 999999999 at most, which fits in
  // 32 bits.
  if (digits.empty() || digits.size() > kSeedDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

}  // namespace cb

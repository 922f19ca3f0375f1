#pragma once
// Every run plays from a seed of its own: the same seed and the same inputs on a fixed step give the
// same run. A seed is a number of at most nine digits, short enough to read out and type.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/process_wide.h"

namespace cb {

constexpr std::uint32_t kSeedLimit = 1'000'000'000;  // seeds are 0 .. kSeedLimit - 1
constexpr std::size_t kSeedDigits = 9;

struct RunSeed {
  // The seed the next new run starts from (typed in, or given on the command line); none: draw one.
  static inline ProcessWide<std::optional<std::uint32_t>> pending{std::nullopt};
};

// The pending seed (which it uses up), or a fresh one drawn from the random numbers.
std::uint32_t TakeRunSeed();

// What the random numbers are seeded with when the game scene starts on `day` of a run: the seed
// itself on the first day, so a new run plays the seed's own sequence; a mix of both later, so a
// continued run does not replay its first day's draws.
std::uint64_t RandomSeedForDay(std::uint32_t seed, int day);

// Digits only, at most kSeedDigits of them; nullopt otherwise.
std::optional<std::uint32_t> ParseSeed(std::string_view digits);

}  // namespace cb

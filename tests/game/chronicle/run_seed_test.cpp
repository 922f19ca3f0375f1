/*
 * Checks the numbers that make a run repeatable: the text a seed is typed as, the random seed
 * derived from it for each day, and the seed a new run takes. TakeRunSeed uses up a pending seed
 * first and draws from Random only when none is waiting.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "game/chronicle/run_seed.h"
#include "platform/core/app.h"
#include "platform/core/random.h"

namespace cb::testing {
namespace {

struct SeedText {
  const char* text;
  std::optional<std::uint32_t> value;
};
void PrintTo(const SeedText& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseSeedCase : public ::testing::TestWithParam<SeedText> {};

TEST_P(ParseSeedCase, TakesOnlyUpToNineDigits) { EXPECT_EQ(ParseSeed(GetParam().text), GetParam().value); }

// Nine digits are the limit, so 999999999 passes and 1000000000 is refused although it would fit
// in 32 bits. Leading zeros are allowed, signs and spaces are not.
INSTANTIATE_TEST_SUITE_P(Texts, ParseSeedCase,
                         ::testing::Values(SeedText{"0", 0u}, SeedText{"42", 42u}, SeedText{"007", 7u},
                                           SeedText{"999999999", 999999999u}, SeedText{"1000000000", std::nullopt},
                                           SeedText{"", std::nullopt}, SeedText{"-1", std::nullopt},
                                           SeedText{"12a", std::nullopt}, SeedText{" 1", std::nullopt}));

TEST(RandomSeedForDay, IsTheSeedItselfOnTheFirstDayAndDiffersLater) {
  EXPECT_EQ(RandomSeedForDay(77, 1), 77u);
  std::set<std::uint64_t> seen;
  // The set drops duplicates, so 50 entries mean that no two days share a seed.
  for (int day = 1; day <= 50; ++day) seen.insert(RandomSeedForDay(77, day));
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_NE(RandomSeedForDay(77, 2), RandomSeedForDay(78, 2));
}

TEST(TakeRunSeed, UsesThePendingSeedOnceThenDrawsOne) {
  App app;
  RunSeed::pending = 31337u;
  EXPECT_EQ(TakeRunSeed(), 31337u);
  EXPECT_FALSE(RunSeed::pending.Get());
  Random::Seed(5);
  const std::uint32_t drawn = TakeRunSeed();
  EXPECT_LT(drawn, kSeedLimit);
  Random::Seed(5);
  EXPECT_EQ(TakeRunSeed(), drawn) << "drawn from the seedable random numbers";
}

}  // namespace
}  // namespace cb::testing

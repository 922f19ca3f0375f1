/*
 * Checks that sun intensity and overlay tint follow a day of 120 units, at chosen times and with
 * the clock running from Load.
 */
#include <gtest/gtest.h>

#include "game/settlement_scene.h"

namespace cb::testing {
namespace {

struct LightCase {
  float timeOfDay;
  float intensity;
  int alphaByte;
};

class LightingTable : public SettlementTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightingTable, SunAndTintFollowTheTimeOfDay) {
  Load();
  Step();
  p.light->UpdateLighting(GetParam().timeOfDay / 120.f);
  EXPECT_FLOAT_EQ(p.sun->intensity, GetParam().intensity);
  EXPECT_FLOAT_EQ(p.speedOverlay->GetComponent<Image>()->color.a, GetParam().alphaByte / 255.f);
}

// Intensity is 1 - |t - 60| / 60 and the alpha byte is 10 + 50 * intensity, so 90 gives 0.5 and
// 35.
INSTANTIATE_TEST_SUITE_P(Lighting, LightingTable,
                         ::testing::Values(LightCase{0.f, 0.f, 10}, LightCase{60.f, 1.f, 60},
                                           LightCase{90.f, 0.5f, 35}, LightCase{30.f, 0.5f, 35}));

TEST_F(SettlementTest, TheFirstFrameLightsTheSceneNearFiveSixths) {
  Load();
  Step();
  // The clock starts near 50, 10 units before the peak at 60; the tolerance covers the first
  // frame's advance.
  EXPECT_NEAR(p.sun->intensity, 1.f - 10.f / 60.f, 0.01f);
}

TEST_F(SettlementTest, WithoutASunTheClockRunsAndTheTintStays) {
  withSun = false;
  Load();
  Step(60);
  // Sixty frames add one unit to the starting 50.
  EXPECT_NEAR(p.light->timeOfDay, 51.f, 0.01f);
  EXPECT_FLOAT_EQ(p.speedOverlay->GetComponent<Image>()->color.a, 1.f);
}

}  // namespace
}  // namespace cb::testing

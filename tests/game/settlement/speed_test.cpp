/*
 * Drives the game speed with the button, Space and Tab and checks the speed, the remembered last
 * speed, the clock face and the two overlays. The speeds are 0, 1 and 5; the remembered one is
 * what Space returns to after a stop. Separate tests cover the log lines, the button's click and
 * selection, and how the overlays' opacity follows the daylight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settlement_scene.h"
#include "platform/core/log.h"

namespace cb::testing {
namespace {

// One frame each: "S" Space, "T" Tab, "ST" both in the same frame, "B" the speed button.
struct SpeedCase {
  std::string name;
  std::vector<std::string> steps;
  float speed;
  float last;
  std::string face;
  bool freezeShown;
  bool fastShown;
};

class SpeedTable : public SettlementTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTable, ButtonAndKeysMoveBetweenTheThreeSpeeds) {
  const SpeedCase& c = GetParam();
  Load();
  Step();
  for (const std::string& s : c.steps) {
    // The button acts at once and needs no frame, while key presses are only seen by the step that
    // follows. Both keys of "ST" are pressed before that one step.
    if (s == "B") {
      p.gm->ChangeSpeedButton();
      continue;
    }
    for (char key : s) Press(key == 'S' ? Key::Space : Key::Tab);
    Step();
  }
  EXPECT_EQ(GameManager::gameSpeed.Get(), c.speed);
  EXPECT_EQ(GameManager::lastNonZeroSpeed.Get(), c.last);
  EXPECT_EQ(p.timeFace->sprite, c.face);
  EXPECT_EQ(p.freezeOverlay->activeSelf(), c.freezeShown);
  EXPECT_EQ(p.speedOverlay->activeSelf(), c.fastShown);
}

// The button goes 1, 0, 5, 1 and leaves the remembered speed alone. Tab swaps 1 and 5 and
// remembers the result, but while stopped it changes only the remembered speed. So "S", "T", "S"
// stops with 1 remembered, turns that into 5 and restarts at 5, and "T", "B" ends at speed 1 with
// 5 still remembered.
INSTANTIATE_TEST_SUITE_P(
    Speed, SpeedTable,
    ::testing::Values(SpeedCase{"SpaceStops", {"S"}, 0, 1, "stopped", true, false},
                      SpeedCase{"SpaceSpaceRestarts", {"S", "S"}, 1, 1, "normal", false, false},
                      SpeedCase{"ButtonStopsWithoutTouchingLast", {"B", "S"}, 1, 1, "normal", false, false},
                      SpeedCase{"ButtonGoesFromStoppedToFast", {"B", "B"}, 5, 1, "fast", false, true},
                      SpeedCase{"ButtonCyclesBackToNormal", {"B", "B", "B"}, 1, 1, "normal", false, false},
                      SpeedCase{"TabAtNormalGoesFast", {"T"}, 5, 5, "fast", false, true},
                      SpeedCase{"TabAtFastGoesNormal", {"T", "T"}, 1, 1, "normal", false, false},
                      SpeedCase{"ButtonLeavesLastAsTabSetIt", {"T", "B"}, 1, 5, "normal", false, false},
                      SpeedCase{"TabWhileStoppedOnlyFlipsLast", {"S", "T"}, 0, 5, "stopped", true, false},
                      SpeedCase{"SpaceRestartsAtTheFlippedSpeed", {"S", "T", "S"}, 5, 5, "fast", false, true},
                      SpeedCase{"SpaceAndTabInOneFrame", {"ST"}, 0, 5, "stopped", true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, SpeedKeysLogTheirChanges) {
  Load();
  Step();
  LogCapture log;
  // The four presses give the four messages below in turn: stop, flip the remembered speed to 5,
  // restart at 5, and toggle down to 1.
  for (const char* keys : {"S", "T", "S", "T"}) {
    Press(keys[0] == 'S' ? Key::Space : Key::Tab);
    Step();
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game paused. Speed is now 0."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game paused. Last non-zero speed set to 5"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game unpaused. Speed restored to 5"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game speed toggled to 1"));
}

TEST_F(SettlementTest, TheSpeedButtonClicksAndDropsTheSelection) {
  Load();
  Step();
  // Selected by hand first, so that the null check shows the button handler clearing it.
  EventSystem::current()->SetSelectedGameObject(p.timeButton->gameObject());
  p.gm->ChangeSpeedButton();
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(audio->CountPlayed("click"), 1);
}

struct AlphaCase {
  float light;
  int alphaByte;
};

class OverlayAlphaTable : public SettlementTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(OverlayAlphaTable, TintFollowsTheDaylight) {
  Load();
  Step();
  p.gm->UpdateOverlayOpacity(GetParam().light);
  const float alpha = static_cast<float>(GetParam().alphaByte) / 255.f;
  // The freeze tint is hidden at normal speed and follows all the same.
  EXPECT_FALSE(p.freezeOverlay->activeSelf());
  EXPECT_FLOAT_EQ(p.freezeOverlay->GetComponent<Image>()->color.a, alpha);
  EXPECT_FLOAT_EQ(p.freezeCaption->color.a, alpha);
  EXPECT_FLOAT_EQ(p.speedOverlay->GetComponent<Image>()->color.a, alpha);
  // Only the alpha may change; the colour of the tint stays as the scene set it.
  EXPECT_FLOAT_EQ(p.freezeOverlay->GetComponent<Image>()->color.r, 1.f);
}

// The byte is 10 + 50 * light, with light held between 0 and 1: 0.5 gives 35, -0.5 gives 10 like
// 0, and 3 gives 60 like 1.
INSTANTIATE_TEST_SUITE_P(Overlay, OverlayAlphaTable,
                         ::testing::Values(AlphaCase{0.25f, 22},  // 22.5 goes to the even 22
                                           AlphaCase{0.5f, 35}, AlphaCase{1.f, 60}, AlphaCase{0.f, 10},
                                           AlphaCase{-0.5f, 10}, AlphaCase{3.f, 60}));

}  // namespace
}  // namespace cb::testing

/*
 * Plays pointer, wheel and touch input through whole frames and checks how the main camera pans
 * and zooms. Events are queued first and take effect in the next Frame(): a drag reaches the
 * camera as the drag area's m_delta, while the wheel and pinches change the orthographic size,
 * which the zoom slider has to mirror. Stored pan settings must be in place before a test's first
 * Frame(), because the control reads them as it starts. The expected sizes count from a starting
 * size of 8 and the fixture's limits of 5 and 20.
 */
#include <gtest/gtest.h>

#include "game/presentation/camera_fixture.h"

namespace cb {
namespace {

// Clear of the task panel on the left and the zoom slider on the right, so a press here starts a
// pan.
constexpr glm::vec2 kEmptyGround{900.f, 500.f};

TEST_F(CameraFixture, DragMovesTheViewWithTheFingerAndKeepsTheHeight) {
  Frame();
  const glm::vec3 landmark{0.f, 0.f, 0.f};
  const glm::vec2 before = ScreenOf(landmark);
  const float height = CameraPosition().y;

  DragScreen(kEmptyGround, {120.f, -80.f});  // right and up on the screen

  const glm::vec2 after = ScreenOf(landmark);
  EXPECT_GT(after.x, before.x + 1.f);
  // Screen y grows downward, so a landmark that follows the finger up ends at a smaller y.
  EXPECT_LT(after.y, before.y - 1.f);
  EXPECT_FLOAT_EQ(CameraPosition().y, height);
}

TEST_F(CameraFixture, PanNeverLeavesTheBounds) {
  control->minX = -1.f;
  control->maxX = 0.5f;
  // minY and maxY bound the camera's world z, not its height; the checks below read p.z.
  control->minY = -16.5f;
  control->maxY = -15.f;
  Frame();
  // The camera moves against the finger, so dragging left and down pushes it toward larger x and
  // z, into the corner of maxX and maxY. The drag back below tests the opposite corner.
  DragScreen(kEmptyGround, {-600.f, 300.f}, 30);
  glm::vec3 p = CameraPosition();
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_FLOAT_EQ(p.z, -15.f);

  // Ends the first drag, so that the press in the next DragScreen starts a new one.
  Release();
  DragScreen(kEmptyGround, {600.f, -300.f}, 30);
  p = CameraPosition();
  EXPECT_FLOAT_EQ(p.x, -1.f);
  EXPECT_FLOAT_EQ(p.z, -16.5f);
}

TEST_F(CameraFixture, AFingerHeldStillStopsThePan) {
  Frame();
  DragScreen(kEmptyGround, {200.f, 0.f});
  Frame();  // the first still frame may still use the last movement
  const glm::vec3 held = CameraPosition();
  Frames(5);
  EXPECT_EQ(CameraPosition(), held);
  // The button is still down here: the input drops to zero because the pointer stopped, not
  // because of a release.
  EXPECT_EQ(dragArea->m_delta, glm::vec2(0.f));
}

TEST_F(CameraFixture, ReleasingClearsThePanInput) {
  Frame();
  DragScreen(kEmptyGround, {200.f, 0.f});
  ASSERT_NE(dragArea->m_delta, glm::vec2(0.f));
  // The move and the release arrive in the same frame, so the last 30 pixels must not stay behind
  // as pan input.
  input->QueuePointerMove(kEmptyGround + glm::vec2(230.f, 0.f));
  input->QueuePointerButton(0, false);
  Frame();
  EXPECT_EQ(dragArea->m_delta, glm::vec2(0.f));
}

TEST_F(CameraFixture, NoPanWhileAnElementIsDragged) {
  GameObject* wood = Spawn(kWood, {2.f, 0.f, 2.f});
  Frame();
  const glm::vec3 before = CameraPosition();
  PressOn(wood);
  // Without a running drag the still camera below would prove nothing.
  ASSERT_TRUE(DraggableObject::IsAnyObjectBeingDragged());
  DragTo({5.f, 0.f, -3.f}, 10);
  EXPECT_EQ(CameraPosition(), before);
  EXPECT_NE(dragArea->m_delta, glm::vec2(0.f));  // the drag area saw the drag; the pan held still
  Release();
}

TEST_F(CameraFixture, PanRunsOnUnscaledTime) {
  // At time scale 0 the scaled frame time is zero, so a pan multiplied by it would not move at
  // all.
  Time::timeScale = 0.f;
  Frame();
  const glm::vec3 before = CameraPosition();
  DragScreen(kEmptyGround, {200.f, 0.f});
  EXPECT_NE(CameraPosition(), before);
}

// The pan direction and speed settings stored by the settings panel, read when the control starts.
struct PanSettingsCase {
  const char* name;
  // 1 turns the pan round; the test expects the natural direction for other values.
  int panDirToggle;
  float panSpeedSetting;
  float expectedDirection;  // along the camera's right, for a drag to the right
  float expectedScale;      // against the natural pan at speed 1
};

class PanSettingsTest : public CameraFixture, public ::testing::WithParamInterface<PanSettingsCase> {};

TEST_P(PanSettingsTest, StoredSettingsSteerThePan) {
  const PanSettingsCase& c = GetParam();
  PlayerPrefs::SetInt("PanDirToggleValue", c.panDirToggle);
  PlayerPrefs::SetFloat("PanSpeedSliderValue", c.panSpeedSetting);
  Frame();
  EXPECT_EQ(CameraControl::panDirMultiplier.Get(), c.panDirToggle == 1 ? -1.f : 1.f);
  EXPECT_EQ(CameraControl::panSpeedMultiplier.Get(), c.panSpeedSetting);

  const glm::vec3 right = camera->transform().Right();
  const glm::vec3 before = CameraPosition();
  DragScreen(kEmptyGround, {100.f, 0.f});
  // Only the part of the movement along the camera's right counts, which keeps the result signed.
  const float moved = glm::dot(CameraPosition() - before, right);

  // Natural, speed 1: a drag of 100 px in 10 frames at this scale and size.
  const float perFrame = 2.f * 0.5f * camera->orthographicSize * (1.f / 60.f) * (10.f * 0.2f);
  const int panFrames = 10;
  // At size 8, perFrame is 2 x 0.5 x 8 / 60 x 2, about 0.267, so ten frames give about 2.67. The
  // minus sign is there because a natural pan carries the camera against the finger: about -2.67
  // for Natural, +2.67 for Inverted and -5.33 for TwiceAsFast.
  EXPECT_NEAR(moved, -c.expectedDirection * c.expectedScale * perFrame * panFrames, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Settings, PanSettingsTest,
                         ::testing::Values(PanSettingsCase{"Natural", 0, 1.f, 1.f, 1.f},
                                           PanSettingsCase{"Inverted", 1, 1.f, -1.f, 1.f},
                                           PanSettingsCase{"TwiceAsFast", 0, 2.f, 1.f, 2.f}),
                         [](const ::testing::TestParamInfo<PanSettingsCase>& info) { return info.param.name; });

struct WheelCase {
  const char* name;
  float notches;
  float zoomSetting;
  // 8 - notches x zoomSetting, held between 5 and 20. Two notches out at setting 2 give 8 + 4 =
  // 12; ten notches in would give -2 and stop at 5.
  float expectedSize;
};

class WheelZoomTest : public CameraFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelZoomTest, WheelZoomsWithinTheLimits) {
  const WheelCase& c = GetParam();
  CameraControl::zoomMultiplier = c.zoomSetting;
  Frame();
  // The expected sizes are counted from 8, so another starting size stops the test here.
  ASSERT_EQ(camera->orthographicSize, 8.f);
  input->QueuePointerMove(kEmptyGround);
  input->QueueWheel(c.notches);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, c.expectedSize);
  EXPECT_FLOAT_EQ(zoomSlider->value(), c.expectedSize) << "the zoom slider shows the wheel's zoom";
}

INSTANTIATE_TEST_SUITE_P(Steps, WheelZoomTest,
                         ::testing::Values(WheelCase{"OneNotchInIsOneUnit", 1.f, 1.f, 7.f},
                                           WheelCase{"Out", -2.f, 1.f, 10.f},
                                           WheelCase{"OutTwiceAsFast", -2.f, 2.f, 12.f},
                                           WheelCase{"InPastTheLimitStopsAtMin", 10.f, 1.f, 5.f},
                                           WheelCase{"OutPastTheLimitStopsAtMax", -30.f, 1.f, 20.f}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

TEST_F(CameraFixture, WheelOverTheOpenTaskPanelDoesNotZoom) {
  Frame();
  const glm::vec2 overRow{133.f, 360.f};
  input->QueuePointerMove(overRow);
  input->QueueWheel(1.f);
  Frame();
  EXPECT_EQ(camera->orthographicSize, 8.f);

  // The pointer stays where it was: with the panel hidden, the same notch at the same point now
  // zooms, so it was the panel that held the wheel back.
  taskPanel->SetActive(false);
  input->QueueWheel(1.f);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.f);
}

// The ground point under the cursor stays under it, zooming in or out; the camera keeps its height.
TEST_F(CameraFixture, TheWheelZoomsTowardTheCursor) {
  Frame();
  const glm::vec2 cursor{1500.f, 250.f};
  // The second turn starts from the size the first one left: 8 to 5, then 5 to 10. Both stay
  // within the limits, so the size changes each time.
  for (float notches : {3.f, -5.f}) {
    input->QueuePointerMove(cursor);
    // Lets the pointer arrive before the ground under it is measured, so that the next frame holds
    // only the wheel's effect.
    Frame();
    const glm::vec3 groundBefore = GroundUnder(cursor);
    const float height = CameraPosition().y;
    const float sizeBefore = camera->orthographicSize;
    input->QueueWheel(notches);
    Frame();
    EXPECT_NE(camera->orthographicSize, sizeBefore) << notches;
    // A change of size alone would slide the ground under a cursor away from the middle of the
    // view, so the camera has to shift with it.
    EXPECT_LT(glm::distance(GroundUnder(cursor), groundBefore), 1e-3f) << notches;
    EXPECT_FLOAT_EQ(CameraPosition().y, height) << notches;
  }
}

TEST_F(CameraFixture, ZoomSliderStartsAtTheCameraSizeAndSetsIt) {
  Frame();
  EXPECT_EQ(zoomSlider->minValue(), 5.f);
  EXPECT_EQ(zoomSlider->maxValue(), 20.f);
  EXPECT_EQ(zoomSlider->value(), 8.f);
  zoomSlider->SetValue(14.f);
  // No Frame() in between: the slider's change must reach the camera at once.
  EXPECT_EQ(camera->orthographicSize, 14.f);
  // 90 lies beyond maxZoom, so the size must stop at 20.
  control->UpdateSize(90.f);
  EXPECT_EQ(camera->orthographicSize, 20.f);
}

class PinchTest : public CameraFixture {
 protected:
  // Both touches are queued before the one Frame(), so the fingers change phase together and no
  // frame sees just one of them.
  void Fingers(glm::vec2 a, glm::vec2 b, TouchPhase phase) {
    input->QueueTouch(0, phase, a);
    input->QueueTouch(1, phase, b);
    Frame();
  }
};

TEST_F(PinchTest, SpreadingTheFingersZoomsInSmoothlyAndMovesTheSlider) {
  Frame();
  Fingers({500, 300}, {600, 300}, TouchPhase::Began);  // takes the reference, no zoom yet
  EXPECT_EQ(camera->orthographicSize, 8.f);
  EXPECT_EQ(control->lastPinchDistance, 100.f);

  // Only finger 1 moves, which takes the distance from 100 to 200. The target 8 - 1000 / 60 is
  // about -8.67 and is clamped to 5, so this frame ends at 7.25.
  input->QueueTouch(1, TouchPhase::Moved, {700, 300});
  Frame();
  // target = 8 - 100 x 10 x dt, clamped to 5; a quarter of the way there at 60 frames a second
  EXPECT_NEAR(camera->orthographicSize, 8.f - 3.f * 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(zoomSlider->value(), camera->orthographicSize);
  // The reference moves on with the fingers; otherwise the next frame would count the same 100
  // pixels again.
  EXPECT_EQ(control->lastPinchDistance, 200.f);
}

TEST_F(PinchTest, TinyFingerMovesDoNotZoomButBecomeTheReference) {
  Frame();
  Fingers({500, 300}, {600, 300}, TouchPhase::Began);
  input->QueueTouch(1, TouchPhase::Moved, {600.05f, 300});
  Frame();
  EXPECT_EQ(camera->orthographicSize, 8.f);
  // The 0.05 pixel change is too small to zoom, yet it is taken into the reference, so such tiny
  // moves do not add up to a later jump.
  EXPECT_NEAR(control->lastPinchDistance, 100.05f, 1e-3f);
}

TEST_F(PinchTest, RestingFingersTakeTheReferenceWithoutZooming) {
  Frame();
  Fingers({500, 300}, {600, 300}, TouchPhase::Began);
  Frame();  // both stationary
  EXPECT_EQ(camera->orthographicSize, 8.f);
  // The distance falls from 100 to 60. Only the direction of the zoom is checked, not its amount.
  input->QueueTouch(1, TouchPhase::Moved, {560, 300});  // pinching together zooms out
  Frame();
  EXPECT_GT(camera->orthographicSize, 8.f);
}

TEST_F(PinchTest, LiftingAFingerResetsThePinch) {
  Frame();
  Fingers({500, 300}, {600, 300}, TouchPhase::Began);
  EXPECT_FALSE(control->shouldResetPinchDistance);
  input->QueueTouch(1, TouchPhase::Ended, {600, 300});
  Frame();
  // The flag marks the old distance of 100 as stale, and the lift itself must not zoom.
  EXPECT_TRUE(control->shouldResetPinchDistance);
  EXPECT_EQ(camera->orthographicSize, 8.f);
}

}  // namespace
}  // namespace cb

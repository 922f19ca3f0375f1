/*
 * Checks dragging from the player's side: pieces are pressed, moved and released through the
 * fixture's input helpers, and the results are read from positions, outlines, sounds, the combiner
 * and the recorded hook calls. Most tests spawn pieces and run three frames before touching them.
 * The drag flag is static and shared by the pieces, so several tests check that it is cleared
 * again, together with the camera switch that follows it. Timing checks rest on the fixture's one
 * recipe, which takes one second. The last suite builds its own scene with the shared audio
 * missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

// The tolerance absorbs rounding in the trip from world to screen and back through the pointer's
// ray.
MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kBlack{0.f, 0.f, 0.f, 1.f};

// Drops the height, for comparing positions while gravity may be moving the piece.
glm::vec3 Flat(glm::vec3 p) { return {p.x, 0.f, p.z}; }

using DragTest = DragFixture;

TEST_F(DragTest, DropPlacesTheElementHalfAUnitAboveTheGroundAndStartsMatchingThere) {
  GameObject* stone = Spawn(kStone, {1.f, 0.f, 0.f});
  GameObject* wood = Spawn(kWood, {-4.f, 0.f, 0.f});
  Frames(3);
  const glm::vec3 target{2.f, 0.f, 0.5f};

  PressOn(wood);
  EXPECT_TRUE(wood->GetComponent<DraggableObject>()->IsDragging());
  EXPECT_TRUE(DraggableObject::IsAnyObjectBeingDragged());
  EXPECT_EQ(audio->CountPlayed("tap 3"), 1);
  DragTo(target);
  EXPECT_THAT(wood->transform().Position(), Near(target + glm::vec3(0.f, 1.f, 0.f))) << "hovers floatHeight up";
  EXPECT_FALSE(cameraControl->enabled()) << "the camera does not move while an object is dragged";
  // The stone is already within matching distance of the target here, so an empty list shows that
  // hovering alone starts nothing.
  EXPECT_TRUE(combiner().activeCombinations.empty()) << "nothing matches before the drop";

  Release();
  const glm::vec3 dropped = target + glm::vec3(0.f, 0.5f, 0.f);
  EXPECT_THAT(wood->transform().Position(), Near(dropped));
  EXPECT_FALSE(DraggableObject::IsAnyObjectBeingDragged());
  EXPECT_TRUE(cameraControl->enabled());
  EXPECT_EQ(audio->CountPlayed("tap 4"), 1);
  // The stone at (1, 0, 0) lies about 1.12 units from the drop at (2, 0, 0.5), near enough to
  // match.
  ASSERT_EQ(combiner().activeCombinations.size(), 1u);
  EXPECT_TRUE(wood->GetComponent<Element>()->isBeingCombined);
  EXPECT_TRUE(stone->GetComponent<Element>()->isBeingCombined);
  ASSERT_EQ(battleChecks.size(), 1u) << "the battle manager looks at the same drop";
  EXPECT_THAT(battleChecks[0].first, Near(dropped));
  EXPECT_EQ(battleChecks[0].second, 2.f);
  EXPECT_EQ(moveSaves, 1) << "the move is saved soon";

  // Longer than the recipe's one second, with 12 frames to spare.
  Seconds(1.2f);
  EXPECT_EQ(CountOf(kBerry), 1) << "the combination completes";
}

TEST_F(DragTest, TheCameraStaysStillWhileAnyPieceIsCarriedWhicheverUpdatesLast) {
  GameObject* carried = Spawn(kWood, {-4.f, 0.f, 0.f});
  // An idle piece that updates last must not switch the camera back on; the next test has the
  // carried piece updating last.
  Spawn(kStone, {3.f, 0.f, 0.f});  // created later, so it updates after the carried piece
  Frames(3);
  PressOn(carried);
  DragTo({0.f, 0.f, 2.f});
  Frames(2);
  EXPECT_FALSE(cameraControl->enabled());
  Release();
  Frames(1);
  EXPECT_TRUE(cameraControl->enabled());
}

TEST_F(DragTest, ACarryDroppedByReleasingControlFreesTheCameraInThatFrameWhicheverPieceItIs) {
  GameObject* before = Spawn(kStone, {3.f, 0.f, 0.f});
  GameObject* carried = Spawn(kWood, {-4.f, 0.f, 0.f});  // created later, so it updates after the other
  Frames(3);
  SetControl(true);
  PressOn(carried);
  // With Control held, letting go of the button does not drop the piece, so the carry goes on
  // without a pressed button.
  Release();
  Frames(2);
  EXPECT_TRUE(carried->GetComponent<DraggableObject>()->IsDragging()) << "carried while Control is held";
  EXPECT_FALSE(cameraControl->enabled());
  EXPECT_TRUE(before->GetComponent<DraggableObject>()->ctrlHeld) << "every piece sees the key";
  EXPECT_TRUE(carried->GetComponent<DraggableObject>()->ctrlHeld);

  // SetControl steps exactly one frame, and no more are run before the checks, so they see the
  // state at the end of the frame of the drop.
  SetControl(false);  // the carried piece drops in its own update, after the other piece's
  EXPECT_FALSE(DraggableObject::IsAnyObjectBeingDragged());
  EXPECT_TRUE(cameraControl->enabled()) << "free in the frame of the drop";
  EXPECT_FALSE(before->GetComponent<DraggableObject>()->ctrlHeld);
  EXPECT_FALSE(carried->GetComponent<DraggableObject>()->ctrlHeld);
}

TEST_F(DragTest, PressAndReleaseWithoutMovingPlacesOnTheGroundUnderThePointer) {
  GameObject* wood = Spawn(kWood, {0.f, 0.f, 0.f});
  Spawn(kStone, {1.2f, 0.f, 0.f});
  Frames(3);
  // Taken before the press, because afterwards the piece has moved and its middle is at another
  // screen point.
  const glm::vec2 pointer = ScreenOf(wood->transform().Position());

  PressOn(wood);
  Release();
  EXPECT_THAT(wood->transform().Position(), Near(GroundUnder(pointer) + glm::vec3(0.f, 0.5f, 0.f)))
      << "the ray through the element's middle meets the ground behind it";
  // The wood lands about 0.7 units behind its start, some 1.4 from the stone at x = 1.2, which is
  // still near enough to match.
  EXPECT_EQ(combiner().activeCombinations.size(), 1u);
}

TEST_F(DragTest, PressingAnIngredientCancelsItsCombinationEvenWhenPutStraightBack) {
  Spawn(kStone, {0.f, 0.f, 0.f});
  GameObject* wood = Spawn(kWood, {-4.f, 0.f, 0.f});
  Frames(3);
  PressOn(wood);
  DragTo({1.f, 0.f, 0.f});
  Release();
  ASSERT_EQ(combiner().activeCombinations.size(), 1u);
  // Most of the recipe's one second has passed, so progress wrongly kept after the cancel would
  // show below.
  Seconds(0.8f);

  // Clones keep their template's name, which is how the stone spawned above is found.
  GameObject* stone = app.Find("Stone");
  PressOn(stone);
  EXPECT_TRUE(combiner().activeCombinations.empty());
  EXPECT_FALSE(stone->GetComponent<Element>()->isBeingCombined);
  EXPECT_FALSE(wood->GetComponent<Element>()->isBeingCombined);

  Release();
  ASSERT_EQ(combiner().activeCombinations.size(), 1u) << "the drop matches again";
  // If the first 0.8 seconds still counted, the total would be 1.3 and the berry would be there
  // already.
  Seconds(0.5f);
  EXPECT_EQ(CountOf(kBerry), 0) << "the new combination starts from nothing";
  // Now 1.2 seconds since the second drop, enough for the new combination to finish.
  Seconds(0.7f);
  EXPECT_EQ(CountOf(kBerry), 1);
}

TEST_F(DragTest, ControlCarriesEveryPickedObjectAndItsReleaseDropsEachWithItsOwnMatching) {
  GameObject* first = Spawn(kWood, {-6.f, 0.f, 0.f});
  GameObject* second = Spawn(kWood, {-3.f, 0.f, -3.f});
  // Beside the drop point, not under the pointer's ray: each drop looks around its own landing point.
  Spawn(kStone, {4.3f, 0.f, 0.f});
  // The stones lie 1.3 units to either side of the drop point at x = 3, so both are within reach
  // of both pieces of wood.
  Spawn(kStone, {1.7f, 0.f, 0.f});
  Frames(3);
  auto* firstDrag = first->GetComponent<DraggableObject>();
  auto* secondDrag = second->GetComponent<DraggableObject>();

  SetControl(true);
  PressOn(first);
  Release();
  EXPECT_TRUE(firstDrag->IsDragging()) << "released with Control held: still on the pointer";
  // The pointer moves over to the second piece with the first still carried, and the press must
  // pick up the second without dropping the first.
  PressOn(second);
  Release();
  EXPECT_TRUE(firstDrag->IsDragging());
  EXPECT_TRUE(secondDrag->IsDragging());
  EXPECT_TRUE(DraggableObject::IsAnyObjectBeingDragged());

  const glm::vec3 target{3.f, 0.f, 0.f};
  PointTo(target);
  EXPECT_THAT(first->transform().Position(), Near(target + glm::vec3(0.f, 1.f, 0.f))) << "carried with the pointer";
  EXPECT_THAT(second->transform().Position(), Near(target + glm::vec3(0.f, 1.f, 0.f)));
  EXPECT_TRUE(combiner().activeCombinations.empty());

  SetControl(false);
  EXPECT_FALSE(firstDrag->IsDragging());
  EXPECT_FALSE(secondDrag->IsDragging());
  EXPECT_FALSE(DraggableObject::IsAnyObjectBeingDragged());
  EXPECT_EQ(audio->CountPlayed("tap 4"), 2);
  ASSERT_EQ(battleChecks.size(), 2u) << "each drop looks around itself";
  EXPECT_THAT(battleChecks[0].first, Near(target + glm::vec3(0.f, 0.5f, 0.f)));
  EXPECT_THAT(battleChecks[1].first, Near(target + glm::vec3(0.f, 0.5f, 0.f)));
  // Both pieces of wood land on the same point, yet each needs a stone of its own: two
  // combinations use up all four pieces.
  EXPECT_EQ(combiner().activeCombinations.size(), 2u);
}

TEST_F(DragTest, OutlineAndNameLabelFollowThePointer) {
  // No recipe takes a berry as an ingredient, so no combination can interfere with the outline
  // checks.
  GameObject* berry = Spawn(kBerry, {0.f, 0.f, 0.f});
  Frames(3);
  EXPECT_FALSE(LabelShown(berry)) << "hidden at creation";

  PointTo(berry->transform().Position());
  EXPECT_EQ(Outline(berry), kWhite);
  EXPECT_TRUE(LabelShown(berry));
  const auto& materials = berry->GetComponent<MeshRenderer>()->materials;
  EXPECT_FALSE(materials[1].HasColor(Material::kOutlineColor)) << "a material without an outline is left alone";
  EXPECT_EQ(berry->FindChild("Leaf")->GetComponent<MeshRenderer>()->materials[0].GetColor(Material::kOutlineColor),
            kWhite);
  EXPECT_EQ(berry->FindChild("Hidden Part")->GetComponent<MeshRenderer>()->materials[0].GetColor(Material::kOutlineColor),
            kBlack)
      << "inactive parts were not cached";

  PointTo({-5.f, 0.f, -3.f});
  EXPECT_EQ(Outline(berry), kBlack);
  EXPECT_FALSE(LabelShown(berry));

  // Dragged off the board: the object waits at its last hover point, white, and lands there.
  PressOn(berry);
  DragTo({1.f, 0.f, 1.f});
  const glm::vec3 lastHover = berry->transform().Position();
  const glm::vec2 offBoard{2.f, 2.f};
  RaycastHit hit;
  // Guards the premise: if this ray did hit the ground, the piece would follow the pointer and the
  // checks below would say nothing about leaving the board.
  ASSERT_FALSE(Physics::Raycast(camera->ScreenPointToRay(offBoard), hit, INFINITY, kGroundMask));
  input->QueuePointerMove(offBoard);
  Frame();
  EXPECT_THAT(Flat(berry->transform().Position()), Near(Flat(lastHover))) << "only gravity moves it";
  EXPECT_EQ(Outline(berry), kWhite) << "leaving the object while dragging keeps the outline";
  // The pointer is still off the board, so there is no ground point under it and the piece comes
  // down where it last hovered.
  Release();
  EXPECT_THAT(Flat(berry->transform().Position()), Near(Flat(lastHover)));
  EXPECT_EQ(Outline(berry), kBlack) << "the pointer is not on it after the drop";
  EXPECT_FALSE(LabelShown(berry));
}

TEST_F(DragTest, RemovingACarriedObjectReleasesTheDragFlag) {
  GameObject* berry = Spawn(kBerry, {0.f, 0.f, 0.f});
  Frames(3);
  PressOn(berry);
  ASSERT_TRUE(DraggableObject::IsAnyObjectBeingDragged());
  // The button is still down, so no release ever reaches the piece; its removal alone has to clear
  // the shared flag.
  app.Remove(berry);
  Frame();
  EXPECT_FALSE(DraggableObject::IsAnyObjectBeingDragged()) << "otherwise the camera would never pan again";
}

// The parameter says whether the "Managers" object exists and which warning is then expected.
class DragSceneWarnings : public DragFixture, public ::testing::WithParamInterface<std::pair<bool, const char*>> {
 protected:
  // Left empty so that the test can build the scene with its own options; the inherited SetUp
  // would already have built a complete one.
  void SetUp() override {}
};

TEST_P(DragSceneWarnings, MissingSharedAudioIsReportedAndTheDragStaysSilent) {
  // Created before the scene, so warnings logged while it is being built are caught too.
  LogCapture log;
  SceneOptions options;
  options.managersAudio = false;
  options.managers = GetParam().first;
  BuildScene(options);
  GameObject* berry = Spawn(kBerry, {0.f, 0.f, 0.f});
  // Checked before any press: the warning has to come by the time the piece is created, not at the
  // first sound.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().second));
  Frames(3);
  PressOn(berry);
  DragTo({2.f, 0.f, 0.f});
  Release();
  EXPECT_THAT(berry->transform().Position(), Near(glm::vec3(2.f, 0.5f, 0.f)));
  // Neither the press nor the drop played anything, while the position above shows that the drag
  // itself worked as usual.
  EXPECT_TRUE(audio->played.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragSceneWarnings,
    ::testing::Values(std::make_pair(false, "The \"Managers\" object was not found"),
                      std::make_pair(true, "The \"Managers\" object has no AudioSource")));

}  // namespace
}  // namespace cb

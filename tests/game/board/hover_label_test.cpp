// Labels over the board: a piece's label shows while it is hovered or carried, one at a time.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/board/hover_label.h"

namespace cb {
namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

class HoverLabelTest : public DragFixture {
 protected:
  int LabelsShown() const {
    int n = 0;
    for (DraggableObject* piece : app.FindObjectsOfType<DraggableObject>())
      n += piece->nameText && piece->nameText->activeSelf();
    return n;
  }
};

// Wood and stone make something together, so the stone under the carried wood is outlined as the
// drop's target; its name stays hidden (the drop preview says what would happen instead).
TEST_F(HoverLabelTest, TheCarriedPieceKeepsTheOnlyLabelWhileTheOneUnderThePointerIsOutlined) {
  GameObject* carried = Spawn(kWood, {-3.f, 0.f, 0.f});
  GameObject* under = Spawn(kStone, {3.f, 0.f, 0.f});
  Frames(3);
  PressOn(carried);
  SetControl(true);
  Release();  // carry mode: it stays on the pointer
  PointTo(under->transform().Position() - glm::vec3(0.f, 0.3f, 0.f));
  PointTo(under->transform().Position() - glm::vec3(0.f, 0.3f, 0.f));
  ASSERT_TRUE(carried->GetComponent<DraggableObject>()->IsDragging());
  EXPECT_EQ(Outline(under), kWhite) << "the piece the drop would combine with is outlined";
  EXPECT_FALSE(LabelShown(under));
  EXPECT_TRUE(LabelShown(carried));
  EXPECT_EQ(LabelsShown(), 1);

  SetControl(false);  // drops the carried piece; the pointer is on one of the two now
  Frames(2);
  EXPECT_LE(LabelsShown(), 1);
  EXPECT_EQ(HoverLabel::Shown() != nullptr, LabelsShown() == 1);
}

TEST_F(HoverLabelTest, MovingFromOnePieceToAnotherMovesTheLabel) {
  GameObject* first = Spawn(kBerry, {-3.f, 0.f, 0.f});
  GameObject* second = Spawn(kStone, {3.f, 0.f, 0.f});
  Frames(3);
  PointTo(first->transform().Position());
  EXPECT_TRUE(LabelShown(first));
  PointTo(second->transform().Position());
  EXPECT_FALSE(LabelShown(first));
  EXPECT_TRUE(LabelShown(second));
  EXPECT_EQ(LabelsShown(), 1);
  PointTo({0.f, 0.f, -5.f});
  EXPECT_EQ(LabelsShown(), 0);
  EXPECT_EQ(HoverLabel::Shown(), nullptr);
}

// A carried piece that goes (sold, used up) frees the label for the next hovered piece.
TEST_F(HoverLabelTest, ARemovedCarriedPieceNoLongerHoldsTheLabel) {
  GameObject* carried = Spawn(kBerry, {-3.f, 0.f, 0.f});
  GameObject* other = Spawn(kStone, {3.f, 0.f, 0.f});
  Frames(3);
  PressOn(carried);
  app.Remove(carried);
  Frame();
  Release();
  PointTo(other->transform().Position());
  EXPECT_TRUE(LabelShown(other));
}

}  // namespace
}  // namespace cb

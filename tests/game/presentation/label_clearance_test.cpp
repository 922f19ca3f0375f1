// The piece label on show rises above a bar its text would cover on the screen, and only then, and
// moves out from under the interface drawn over the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/board/drag_fixture.h"
#include "game/board/hover_label.h"
#include "game/presentation/label_clearance.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

constexpr float kLabelHeight = 1.55f;  // the label's own height over its piece

struct Box {
  float x0, y0, x1, y1;
};

class LabelClearanceTest : public DragFixture {
 protected:
  void SetUp() override {
    DragFixture::SetUp();
    app.CreateObject("Label Clearance")->AddComponent<LabelClearance>();
    piece = Spawn(kStone, {0.f, 0.f, 0.f});
    other = Spawn(kWood, {-5.f, 0.f, 0.f});
    Frames(3);
    for (GameObject* p : {piece, other}) GiveLabel(*p);
  }

  // The catalogue's label: a world canvas 3.6 by 1.2 over the piece with one line of text.
  static void GiveLabel(GameObject& p) {
    GameObject* label = p.FindChild("Name Text Canvas");
    auto* canvas = label->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    label->AddComponent<RectTransform>()->sizeDelta = {3.6f, 1.2f};
    label->transform().SetLocalPosition({0.f, kLabelHeight, 0.f});
    GameObject* line = App::Current().CreateObject("Name Text", label);
    line->AddComponent<RectTransform>()->Stretch();
    line->AddComponent<Text>("石头")->fontSize = 0.6f;
  }

  // A bar of the given size, centred at a world point.
  GameObject* Bar(glm::vec3 at, glm::vec2 size = {1.2f, 0.16f}) {
    GameObject* bar = app.CreateObject("Health Bar");
    bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    bar->AddComponent<RectTransform>()->sizeDelta = size;
    bar->transform().SetPosition(at);
    return bar;
  }

  GameObject* Label(GameObject* p) const { return p->FindChild("Name Text Canvas"); }
  float LabelHeight(GameObject* p) const { return Label(p)->transform().LocalPosition().y; }

  Box OnScreen(const RectTransform& rect, float share = 1.f) const {
    const std::array<glm::vec3, 4> c = rect.WorldCorners();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (float t : {0.5f - share / 2.f, 0.5f + share / 2.f})
      for (glm::vec3 w : {c[0] + (c[3] - c[0]) * t, c[1] + (c[2] - c[1]) * t}) {
        const glm::vec3 s = camera->WorldToScreenPoint(w);
        box = {std::min(box.x0, s.x), std::min(box.y0, s.y), std::max(box.x1, s.x), std::max(box.y1, s.y)};
      }
    return box;
  }
  // Where the label's text is drawn: its line, narrowed to the two characters.
  Box TextOnScreen(GameObject* p) const {
    const RectTransform* line = Label(p)->FindChild("Name Text")->GetComponent<RectTransform>();
    return OnScreen(*line, LabelClearance::EstimatedWidth("石头", 0.6f) / 3.6f);
  }

  void Show(GameObject* p) {
    HoverLabel::Show(*p->GetComponent<DraggableObject>());
    Frames(2);
  }

  GameObject* piece = nullptr;
  GameObject* other = nullptr;
};

TEST_F(LabelClearanceTest, WithNothingUnderItTheLabelKeepsItsOwnHeight) {
  Show(piece);
  ASSERT_TRUE(Label(piece)->activeSelf());
  EXPECT_FLOAT_EQ(LabelHeight(piece), kLabelHeight);
}

TEST_F(LabelClearanceTest, ALabelOverABarRisesJustClearOfIt) {
  GameObject* bar = Bar(Label(piece)->transform().Position());
  Show(piece);
  const Box text = TextOnScreen(piece);
  const Box under = OnScreen(*bar->GetComponent<RectTransform>());
  EXPECT_GT(LabelHeight(piece), kLabelHeight);
  EXPECT_LE(text.y1, under.y0) << "the text's bottom is above the bar's top on the screen";
  EXPECT_GT(text.y1, under.y0 - 10.f) << "and only just: a few pixels over it";
}

// A progress bar and a worker's health bar one over the other: the label climbs over both.
TEST_F(LabelClearanceTest, ALabelClimbsAStackOfBars) {
  const glm::vec3 at = Label(piece)->transform().Position();
  GameObject* low = Bar(at);
  GameObject* high = Bar(at + glm::vec3(0.f, 0.35f, 0.f), {1.5f, 0.25f});
  Show(piece);
  const Box text = TextOnScreen(piece);
  for (GameObject* bar : {low, high}) EXPECT_LE(text.y1, OnScreen(*bar->GetComponent<RectTransform>()).y0);
}

// Under the label's wide rectangle but beside its two characters: nothing to climb.
TEST_F(LabelClearanceTest, ABarBesideTheTextLeavesTheLabelWhereItIs) {
  Bar(Label(piece)->transform().Position() + glm::vec3(1.4f, 0.f, 0.f), {0.4f, 0.16f});
  Show(piece);
  EXPECT_FLOAT_EQ(LabelHeight(piece), kLabelHeight);
}

TEST_F(LabelClearanceTest, ALabelThatMakesWayForAnotherGoesBackToItsOwnHeight) {
  GameObject* bar = Bar(Label(piece)->transform().Position());
  Show(piece);
  ASSERT_GT(LabelHeight(piece), kLabelHeight);
  Show(other);
  EXPECT_FALSE(Label(piece)->activeSelf());
  EXPECT_FLOAT_EQ(LabelHeight(piece), kLabelHeight);

  app.Remove(bar);
  Show(piece);
  EXPECT_FLOAT_EQ(LabelHeight(piece), kLabelHeight) << "the bar has gone";
}

// A screen panel over where the label would be (the top strip over a piece at the board's far edge,
// a bottom row over one at the near edge, a column beside one by a side): the text moves out from
// under it the shortest way, and goes back when the panel is gone.
enum class PanelAt { Above, Below, Beside };

struct PanelCase {
  const char* name;
  PanelAt at;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class LabelUnderThePanelTest : public LabelClearanceTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  GameObject* ScreenPanel(const Box& at) {
    GameObject* canvas = app.CreateObject("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->scaleWithScreenSize = false;
    canvas->AddComponent<RectTransform>();
    GameObject* panel = app.CreateObject("Top Bar", canvas);
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.f, 1.f};  // from the top-left corner, y down
    rect->anchoredPosition = {at.x0, -at.y0};
    rect->sizeDelta = {at.x1 - at.x0, at.y1 - at.y0};
    panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.9f};
    return canvas;
  }
  // A strip the whole screen wide over the text's top half or a row over its bottom half (each well
  // short of a screen-filling backdrop), or a column over its left half reaching well past it.
  static Box PanelOver(const Box& text, PanelAt at) {
    const float width = static_cast<float>(Screen::width);
    const float middleY = (text.y0 + text.y1) / 2.f;
    switch (at) {
      case PanelAt::Above: return {0.f, 0.f, width, middleY};
      case PanelAt::Below: return {0.f, middleY, width, text.y1 + 60.f};
      case PanelAt::Beside: return {0.f, text.y0 - 200.f, (text.x0 + text.x1) / 2.f, text.y1 + 200.f};
    }
    return {};
  }
  static bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
};

TEST_P(LabelUnderThePanelTest, TheTextMovesOutFromUnderTheInterface) {
  Show(piece);
  const Box own = TextOnScreen(piece);
  const Box panel = PanelOver(own, GetParam().at);
  GameObject* canvas = ScreenPanel(panel);
  Frames(2);
  const Box moved = TextOnScreen(piece);
  EXPECT_FALSE(Overlap(moved, panel)) << "clear of the panel";
  switch (GetParam().at) {
    case PanelAt::Above:
      EXPECT_GE(moved.y0, panel.y1);
      EXPECT_LT(moved.y0, panel.y1 + 10.f) << "just below";
      break;
    case PanelAt::Below:
      EXPECT_LE(moved.y1, panel.y0);
      EXPECT_GT(moved.y1, panel.y0 - 10.f) << "just above";
      break;
    case PanelAt::Beside:
      EXPECT_GE(moved.x0, panel.x1);
      EXPECT_LT(moved.x0, panel.x1 + 10.f) << "just aside";
      EXPECT_NEAR(moved.y0, own.y0, 1.f) << "at its own height";
      break;
  }
  app.Remove(canvas);
  Frames(2);
  const Box back = TextOnScreen(piece);
  EXPECT_NEAR(back.y0, own.y0, 0.5f);
  EXPECT_NEAR(back.x0, own.x0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Panels, LabelUnderThePanelTest,
                         ::testing::Values(PanelCase{"TopStrip", PanelAt::Above}, PanelCase{"BottomRow", PanelAt::Below},
                                           PanelCase{"SideColumn", PanelAt::Beside}),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece at the board's far edge whose name already pokes above the window, under the top strip:
// the way out is down below the strip, never up and further off the screen.
TEST_F(LabelUnderThePanelTest, AtTheWindowsTopTheTextComesDownBelowTheStrip) {
  // Move the piece away until its text's bottom is just inside the window's top edge.
  const Box own = TextOnScreen(piece);
  const float pixelsPerUnit = own.y0 - [&] {
    piece->transform().SetPosition(piece->transform().Position() + glm::vec3(0.f, 0.f, 1.f));
    const float y = TextOnScreen(piece).y0;
    piece->transform().SetPosition(piece->transform().Position() - glm::vec3(0.f, 0.f, 1.f));
    return y;
  }();
  ASSERT_GT(pixelsPerUnit, 0.f) << "farther away is higher on the screen";
  piece->transform().SetPosition(piece->transform().Position() + glm::vec3(0.f, 0.f, (own.y1 - 6.f) / pixelsPerUnit));
  const Box atTheTop = TextOnScreen(piece);
  ASSERT_LT(atTheTop.y0, 0.f);
  ASSERT_NEAR(atTheTop.y1, 6.f, 1.f);
  const Box strip{0.f, 2.f, static_cast<float>(Screen::width), 60.f};
  ScreenPanel(strip);
  Show(piece);
  const Box moved = TextOnScreen(piece);
  EXPECT_GE(moved.y0, strip.y1) << "below the strip";
  EXPECT_LT(moved.y0, strip.y1 + 10.f) << "just below";
}

struct WidthCase {
  const char* text;
  float ems;
};

class EstimatedWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(EstimatedWidthTest, ChineseTakesAWholeEmAndLatinAboutHalf) {
  EXPECT_FLOAT_EQ(LabelClearance::EstimatedWidth(GetParam().text, 0.5f), GetParam().ems * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Texts, EstimatedWidthTest,
                         ::testing::Values(WidthCase{"", 0.f}, WidthCase{"树", 1.f}, WidthCase{"Wood", 4 * 0.55f},
                                           WidthCase{"售价 1 金币", 4 * 1.f + 3 * 0.55f}));

}  // namespace
}  // namespace cb

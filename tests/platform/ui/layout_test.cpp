/*
 * Checks layout arithmetic against hand-worked screen rectangles, in pixels from the top-left
 * corner with y growing downwards. The layout tests build elements under the fixture's canvas, run
 * a layout pass by Rebuild, RebuildAll or a whole frame where a group is involved, then read the
 * rectangles back. A last test checks the order in which canvases are drawn.
 */
#include "platform/ui/ui_tree.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace cb {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, CanvasScalesAnAnchoredRectWithTheScreen) {
  struct Case {
    int width, height;
    float match;
    Rect expected;
  };
  // 200x100 in the lower-right corner, 20 units in from both edges.
  const Case cases[] = {
      {1920, 1080, 0.f, {1700, 960, 200, 100}},
      {960, 540, 0.f, {850, 480, 100, 50}},
      {1080, 1920, 0.f, {1080 - 0.5625f * 220, 1920 - 0.5625f * 120, 0.5625f * 200, 0.5625f * 100}},
      {3840, 1080, 0.5f, {3840 - 1.41421356f * 220, 1080 - 1.41421356f * 120, 1.41421356f * 200, 1.41421356f * 100}},
  };
  GameObject* o = app.CreateObject("Corner", canvasObject);
  auto* rt = o->AddComponent<RectTransform>();
  // Anchors count y upwards, so (1, 0) is the lower-right corner, and the inset of 20 up from it
  // is positive.
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(1.f, 0.f);
  rt->sizeDelta = {200, 100};
  rt->anchoredPosition = {-20, 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::width = c.width;
    Screen::height = c.height;
    canvas->matchWidthOrHeight = c.match;
    Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
  }
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentsRect) {
  GameObject* panel = Element("Panel", nullptr, {100, 200, 400, 300});
  GameObject* inner = app.CreateObject("Inner", panel);
  auto* rt = inner->AddComponent<RectTransform>();
  rt->Stretch();
  rt->sizeDelta = {-20, -20};  // 10 in from every edge
  EXPECT_EQ(rt->ScreenRect(), (Rect{110, 210, 380, 280}));
  // The left edge and the bottom edge, 210 + 280 = 490, both count as inside; one pixel further
  // left does not.
  EXPECT_TRUE(rt->ContainsScreenPoint({110, 490}));
  EXPECT_FALSE(rt->ContainsScreenPoint({109, 300}));
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenTopDown) {
  GameObject* list = Element("List", nullptr, {100, 100, 300, 50});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->padding = {5, 5, 10, 6};
  group->spacing = 4;
  GameObject* a = Element("A", list, {0, 0, 100, 20});
  GameObject* hidden = Element("Hidden", list, {0, 0, 100, 99});
  GameObject* b = Element("B", list, {0, 0, 100, 30});
  GameObject* c = Element("C", list, {0, 0, 100, 40});
  // An inactive child takes neither its 99 of height nor a gap, so B starts at 110 + 20 + 4 = 134.
  hidden->SetActive(false);
  group->Rebuild();
  EXPECT_EQ(RectTransform::ScreenRectOf(*a), (Rect{105, 110, 100, 20}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*b), (Rect{105, 134, 100, 30}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*c), (Rect{105, 168, 100, 40}));
  EXPECT_FLOAT_EQ(group->ContentHeight(), 10 + 20 + 4 + 30 + 4 + 40 + 6);

  group->childControlWidth = true;
  group->fitHeightToContent = true;
  b->SetActive(false);
  Frame();  // laid out before drawing
  // With B gone, C moves up to 134, and its width becomes 300 less the side paddings, 290. The
  // list fits itself to 10 + 20 + 4 + 40 + 6 = 80 and grows downwards, its pivot being at the top.
  EXPECT_EQ(RectTransform::ScreenRectOf(*c), (Rect{105, 134, 290, 40}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*list), (Rect{100, 100, 300, 80}));
}

TEST_F(LayoutTest, GroupWithColumnsFillsRowsThatAreAsTallAsTheirTallestChild) {
  GameObject* grid = Element("Grid", nullptr, {100, 100, 410, 200});
  auto* group = grid->AddComponent<VerticalLayoutGroup>();
  group->padding = {5, 5, 10, 0};
  group->spacing = 10;
  group->columns = 2;
  group->childControlWidth = true;
  GameObject* a = Element("A", grid, {0, 0, 50, 20});
  GameObject* b = Element("B", grid, {0, 0, 50, 30});
  GameObject* c = Element("C", grid, {0, 0, 50, 25});  // a row of its own
  group->Rebuild();
  // The columns share 410 - 5 - 5 - 10 = 390, so each is 195 wide and B starts at 105 + 195 + 10 =
  // 310. A keeps its own height of 20, while the row takes B's 30, which puts C at 110 + 30 + 10 =
  // 150.
  EXPECT_EQ(RectTransform::ScreenRectOf(*a), (Rect{105, 110, 195, 20}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*b), (Rect{310, 110, 195, 30}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*c), (Rect{105, 150, 195, 25}));
  EXPECT_FLOAT_EQ(group->ContentHeight(), 10 + 30 + 10 + 25);
}

TEST_F(LayoutTest, NestedFittedGroupIsMeasuredBeforeItsParentStacksIt) {
  GameObject* list = Element("List", nullptr, {0, 0, 300, 10});
  list->AddComponent<VerticalLayoutGroup>();
  GameObject* card = Element("Card", list, {0, 0, 300, 10});
  card->AddComponent<VerticalLayoutGroup>()->fitHeightToContent = true;
  Element("Line 1", card, {0, 0, 300, 25});
  Element("Line 2", card, {0, 0, 300, 25});
  GameObject* after = Element("After", list, {0, 0, 300, 10});
  VerticalLayoutGroup::RebuildAll();
  // The card must grow from 10 to 25 + 25 = 50 before the list places what follows; stacking the
  // list first would leave this at 10.
  EXPECT_FLOAT_EQ(RectTransform::ScreenRectOf(*after).y, 50.f);
}

}  // namespace
}  // namespace cb

namespace cb {
namespace {

class DrawOrderTest : public UiFixture {};

TEST_F(DrawOrderTest, WorldCanvasesDrawUnderEveryScreenCanvas) {
  auto* bar = app.CreateObject("Health Bar")->AddComponent<Canvas>();
  bar->renderMode = RenderMode::WorldSpace;
  // A sorting order above the fixture canvas's untouched one, yet the bar still comes first:
  // render mode is compared before sorting order.
  bar->sortingOrder = 5;
  auto* popups = app.CreateObject("Popups")->AddComponent<Canvas>();
  popups->sortingOrder = 10;
  std::vector<Canvas*> order = CanvasesInDrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], bar);
  EXPECT_EQ(order[1], canvas);
  EXPECT_EQ(order[2], popups);
}

}  // namespace
}  // namespace cb

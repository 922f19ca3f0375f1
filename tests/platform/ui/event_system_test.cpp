/*
 * Checks how pointer and touch input reaches interface objects: which element is hit, how clicks,
 * hovers, drags and selection follow from that, and when the interface claims the pointer from the
 * board. Tests build small object trees with the fixture's helpers, then either use Press, MoveTo,
 * Release and Click or queue raw input and run a Frame. Results are read from click counters,
 * button states, the event system's selection and Recorder, which plays a component that handles
 * hover and drag events.
 */
#include <functional>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace cb {
namespace {

// Counts the events that reach its object.
class Recorder : public Behaviour<Recorder>,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  int enters = 0, exits = 0, begins = 0, drags = 0, ends = 0;
  // Sum of the deltas, so a test can check the total distance however many events carried it.
  glm::vec2 dragged{0.f};
  void OnPointerEnter(PointerEventData&) override { ++enters; }
  void OnPointerExit(PointerEventData&) override { ++exits; }
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData& e) override {
    ++drags;
    dragged += e.delta;
  }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, ClickGoesToTheTopMostElementThatTakesThePointer) {
  struct Case {
    const char* what;
    // Changes one thing about the upper button before the click; the lower canvas is there for the
    // case that moves the button onto it.
    std::function<void(Button& top, GameObject& lowerCanvas)> setup;
    bool topClicked;
  };
  // The first case is the baseline, with Top in front. Each later one gives a single reason for
  // the click to pass Top and land on Low.
  const Case cases[] = {
      {"later sibling draws on top", [](Button&, GameObject&) {}, true},
      {"hidden top is skipped", [](Button& top, GameObject&) { top.gameObject()->SetActive(false); }, false},
      {"disabled image is skipped",
       [](Button& top, GameObject&) { top.gameObject()->GetComponent<Image>()->SetEnabled(false); }, false},
      {"not a raycast target",
       [](Button& top, GameObject&) { top.gameObject()->GetComponent<Image>()->raycastTarget = false; }, false},
      {"group not blocking raycasts",
       [](Button& top, GameObject&) { top.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
      {"on a canvas sorted below", [](Button& top, GameObject& lower) { top.gameObject()->SetParent(&lower, false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int lowClicks = 0, topClicks = 0;
    GameObject* lower = app.CreateObject("Lower Canvas");
    // Sorted below the canvas the buttons start on, so moving Top here puts it behind Low although
    // it was made later.
    lower->AddComponent<Canvas>()->sortingOrder = -1;
    Button* low = MakeButton("Low", nullptr, {100, 100, 200, 100}, &lowClicks);
    // The buttons overlap from (150, 120) to (300, 200), so the click at (200, 150) is inside both
    // and the order alone decides.
    Button* top = MakeButton("Top", nullptr, {150, 120, 200, 100}, &topClicks);
    c.setup(*top, *lower);
    Click({200, 150});
    EXPECT_EQ(topClicks, c.topClicked ? 1 : 0);
    EXPECT_EQ(lowClicks, c.topClicked ? 0 : 1);
    // Removed at once so that the next case starts without them. Top goes before the lower canvas
    // because in the last case it is that canvas's child.
    app.RemoveNow(top->gameObject());
    app.RemoveNow(low->gameObject());
    app.RemoveNow(lower);
  }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
  int a = 0, b = 0;
  MakeButton("A", nullptr, {0, 0, 100, 100}, &a);
  MakeButton("B", nullptr, {200, 0, 100, 100}, &b);
  Press({50, 50});
  // Pressed on A and released over B, so neither is clicked.
  Release({250, 50});
  EXPECT_EQ(a + b, 0);
  Press({50, 50});
  // Moving about inside A keeps the click, as nothing here handles drags.
  MoveTo({60, 60});
  Release({55, 55});
  EXPECT_EQ(a, 1);
}

TEST_F(EventSystemTest, PointerOverAnElementClaimsItFromTheBoard) {
  GameObject* panel = ImageElement("Panel", nullptr, {0, 0, 300, 300});
  MoveTo({100, 100});
  EXPECT_TRUE(input->PointerOverInterface());
  EXPECT_TRUE(events->IsPointerOverGameObject());
  MoveTo({1000, 700});
  EXPECT_FALSE(input->PointerOverInterface());
  EXPECT_FALSE(events->IsPointerOverGameObject());
  // A background drag area takes interface events but shares the pointer with the board.
  panel->GetComponent<Image>()->claimsPointer = false;
  auto* recorder = panel->AddComponent<Recorder>();
  // The pointer was last off the panel, so this move counts as one entry.
  MoveTo({100, 100});
  EXPECT_FALSE(input->PointerOverInterface());
  EXPECT_EQ(recorder->enters, 1);
}

TEST_F(EventSystemTest, EnterAndExitReachEveryObjectThePointerEntersOrLeaves) {
  GameObject* panel = ImageElement("Panel", nullptr, {0, 0, 400, 400});
  GameObject* inner = ImageElement("Inner", panel, {0, 0, 100, 100});
  auto* outer = panel->AddComponent<Recorder>();
  auto* child = inner->AddComponent<Recorder>();
  MoveTo({50, 50});
  // The point is inside both rectangles. Inner is on top, and its parent counts as entered along
  // with it.
  EXPECT_EQ(outer->enters, 1);
  EXPECT_EQ(child->enters, 1);
  MoveTo({300, 300});  // still in the panel
  EXPECT_EQ(outer->exits, 0);
  // Moving from Inner to a bare part of the panel is an exit for the child alone.
  EXPECT_EQ(child->exits, 1);
  MoveTo({1000, 1000});
  EXPECT_EQ(outer->exits, 1);
}

TEST_F(EventSystemTest, DragBubblesToTheNearestHandlerAfterTheThreshold) {
  GameObject* panel = ImageElement("Panel", nullptr, {0, 0, 400, 400});
  // Row covers the press point but has no drag handler, so the events have to climb to the panel.
  ImageElement("Row", panel, {0, 0, 400, 50});
  auto* recorder = panel->AddComponent<Recorder>();
  Press({20, 20});
  MoveTo({25, 20});  // below the threshold
  EXPECT_EQ(recorder->begins, 0);
  MoveTo({40, 20});
  EXPECT_EQ(recorder->begins, 1);
  EXPECT_EQ(recorder->drags, 1);
  // The first drag event carries just the last step, from x 25 to 40. The 5 moved below the
  // threshold are not made up for, so the sum is 15 and not 20.
  EXPECT_EQ(recorder->dragged, glm::vec2(15, 0));
  MoveTo({40, 20});  // standing still sends no drag
  EXPECT_EQ(recorder->drags, 1);
  MoveTo({40, 60});
  // The step down from y 20 to 60 adds (0, 40) to the sum.
  EXPECT_EQ(recorder->dragged, glm::vec2(15, 40));
  Release({40, 60});
  EXPECT_EQ(recorder->ends, 1);
}

TEST_F(EventSystemTest, DraggingThePanelUnderAButtonCancelsItsClick) {
  GameObject* panel = ImageElement("Panel", nullptr, {0, 0, 400, 400});
  // Makes the panel a drag handler, so the move of 30 below becomes a drag and takes the press
  // away from the button.
  panel->AddComponent<Recorder>();
  int clicks = 0;
  Button* button = MakeButton("Button", panel, {0, 0, 100, 100}, &clicks);
  Press({50, 50});
  EXPECT_TRUE(button->isPointerDown());
  MoveTo({80, 50});
  EXPECT_FALSE(button->isPointerDown());
  // Released over the button again, yet the cancelled press must not turn into a click.
  Release({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ButtonStatesAndSelection) {
  int clicks = 0;
  Button* button = MakeButton("Button", nullptr, {0, 0, 100, 100}, &clicks);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
  MoveTo({50, 50});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
  Press({50, 50});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
  Release({50, 50});
  EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
  // The pointer is still over the button, so Selected takes precedence over Highlighted.
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);
  events->SetSelectedGameObject(nullptr);
  // With the selection gone, the resting pointer shows as Highlighted again.
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
  Click({50, 50});
  Click({1000, 1000});  // pressing elsewhere drops the selection
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  button->interactable = false;
  Click({50, 50});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  // One click from the press and release, one from the first Click; the click on the disabled
  // button adds none.
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickThatHidesItsPanelAndAWorldCanvasIsNeverHit) {
  GameObject* panel = ImageElement("Panel", nullptr, {0, 0, 400, 400});
  int clicks = 0;
  Button* close = MakeButton("Close", panel, {0, 0, 100, 100}, &clicks);
  // The panel goes inactive while the click on its own child is still being handled, which the
  // event system has to cope with.
  close->onClick.Add([panel] { panel->SetActive(false); });
  GameObject* bar = app.CreateObject("Bar");
  bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  // Large enough to claim the pointer if a world-space canvas were hit like a screen one.
  bar->AddComponent<RectTransform>()->sizeDelta = {5000, 5000};
  bar->AddComponent<Image>();
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(panel->activeSelf());
  MoveTo({50, 50});
  // The panel is hidden by now, so a claim could come only from the bar.
  EXPECT_FALSE(input->PointerOverInterface());
}

TEST_F(EventSystemTest, FirstTouchDrivesTheInterfacePointer) {
  int clicks = 0;
  MakeButton("Button", nullptr, {0, 0, 100, 100}, &clicks);
  // The finger id is 3, so the pointer cannot depend on id 0. Each phase gets its own Frame, which
  // makes the press and the release separate steps.
  input->QueueTouch(3, TouchPhase::Began, {40, 40});
  Frame();
  input->QueueTouch(3, TouchPhase::Ended, {40, 40});
  Frame();
  EXPECT_EQ(clicks, 1);
}

// Where a finger left the pointer is no hover: the board's hover-only marks ask which placed it last.
TEST_F(EventSystemTest, ThePointerCountsAsATouchUntilTheMouseMovesIt) {
  EXPECT_FALSE(Input::pointerIsTouch());
  input->QueueTouch(3, TouchPhase::Began, {40, 40});
  Frame();
  EXPECT_TRUE(Input::pointerIsTouch());
  input->QueueTouch(3, TouchPhase::Ended, {40, 40});
  Frame();
  EXPECT_TRUE(Input::pointerIsTouch()) << "the lifted finger still placed it";
  input->QueuePointerMove({60, 60});
  Frame();
  EXPECT_FALSE(Input::pointerIsTouch());
}

TEST_F(EventSystemTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject* outer = Element("Outer", nullptr, {0, 0, 400, 400});
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = Element("Inner", outer, {0, 0, 200, 200});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  auto* image = ImageElement("Image", inner, {0, 0, 100, 100})->GetComponent<Image>();
  image->color = {1, 1, 1, 0.8f};
  // 0.8 from the image times 0.5 from each of the two groups is 0.2.
  EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.2f);
  innerGroup->ignoreParentGroups = true;
  // The outer group no longer counts, which leaves 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.4f);
  // Switched back so that the outer group's interactable flag reaches the button through the inner
  // group.
  innerGroup->ignoreParentGroups = false;
  outer->GetComponent<CanvasGroup>()->interactable = false;
  int clicks = 0;
  Button* button = MakeButton("Button", inner, {0, 0, 50, 50}, &clicks);
  // The point is inside the button, so the missing click comes from the group and not from a miss.
  Click({20, 20});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
}

}  // namespace
}  // namespace cb

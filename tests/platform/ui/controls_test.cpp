/*
 * Drives the slider, toggle and text components through simulated pointer input and direct setter
 * calls, then checks their state and the events they send. Listeners append each notified value to
 * a list that is compared as a whole at the end, so a silent or unchanged set shows by its
 * absence. MakeSlider attaches such a listener; the handle test builds its slider by hand because
 * it needs child objects.
 */
#include <vector>

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace cb {
namespace {

class ControlsTest : public UiFixture {
 protected:
  Slider* MakeSlider(Rect r) {
    slider = ImageElement("Slider", nullptr, r)->AddComponent<Slider>();
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    return slider;
  }
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(ControlsTest, PressingAndDraggingAlongTheSliderSetsItsValue) {
  MakeSlider({100, 100, 200, 20});
  // The slider spans x 100 to 300, so the press gives (150 - 100) / 200 = 0.25.
  Press({150, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  MoveTo({250, 130});  // no drag threshold for a slider, and off its rectangle is fine
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // Past the right end the value stops at the maximum.
  MoveTo({900, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  Release({900, 110});
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.f}));
}

TEST_F(ControlsTest, SliderRangeWholeNumbersAndSilentSets) {
  MakeSlider({100, 100, 200, 20});
  slider->SetMaxValue(10.f);
  slider->SetWholeNumbers(true);
  Press({163, 110});  // 3.15 of 10
  // (163 - 100) / 200 is 0.315 of the range, and the resulting 3.15 is rounded to 3.
  EXPECT_FLOAT_EQ(slider->value(), 3.f);
  Release({163, 110});
  slider->SetValueWithoutNotify(8.f);
  EXPECT_FLOAT_EQ(slider->value(), 8.f);
  slider->SetValue(8.f);  // unchanged: no event
  slider->SetMaxValue(5.f);  // re-clamps and tells
  EXPECT_FLOAT_EQ(slider->value(), 5.f);
  slider->SetValue(-3.f);
  // The silent set to 8 and its repeat leave no entry. The events come from the press, the lowered
  // maximum and -3, which is clamped to the minimum 0.
  EXPECT_EQ(changes, (std::vector<float>{3.f, 5.f, 0.f}));
}

TEST_F(ControlsTest, SliderFollowsItsHandleAreaAndMovesItsParts) {
  GameObject* s = ImageElement("Slider", nullptr, {100, 100, 220, 20});
  GameObject* area = Element("Handle Slide Area", s, {10, 0, 200, 20});
  GameObject* handle = ImageElement("Handle", area, {0, 0, 20, 20});
  handle->GetComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  GameObject* fill = ImageElement("Fill", s, {0, 0, 0, 20});
  fill->GetComponent<RectTransform>()->sizeDelta = glm::vec2(0.f);
  slider = s->AddComponent<Slider>();
  // Both paths start from the slider's own children.
  slider->handleRectPath = "Handle Slide Area/Handle";
  slider->fillRectPath = "Fill";
  slider->SetValue(0.5f);
  // The handle area covers x 110 to 310, so half way is 110 + 0.5 * 200 = 210. The fill is
  // measured against its own parent, 220 wide, which gives 110.
  EXPECT_FLOAT_EQ(RectTransform::ScreenRectOf(*handle).center().x, 210.f);
  EXPECT_FLOAT_EQ(RectTransform::ScreenRectOf(*fill).width, 110.f);
  // Grabbing the handle off its centre does not make the value jump.
  Press({215, 110});
  // The press is 5 to the right of the handle's centre, and that offset is kept while dragging.
  // With the pointer at 265 the centre is at 260, and (260 - 110) / 200 = 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  MoveTo({265, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Release({265, 110});
}

TEST_F(ControlsTest, ToggleClickFlipsAndShowsItsCheckMark) {
  GameObject* t = ImageElement("Toggle", nullptr, {0, 0, 50, 50});
  GameObject* mark = ImageElement("Checkmark", t, {0, 0, 50, 50});
  // The mark covers the whole toggle, so it is taken out of raycasts to let the click land on the
  // toggle itself.
  mark->GetComponent<Image>()->raycastTarget = false;
  auto* toggle = t->AddComponent<Toggle>();
  toggle->graphicPath = "Checkmark";
  std::vector<bool> changes;
  toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  Click({25, 25});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->GetComponent<Image>()->enabled());
  Click({25, 25});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->GetComponent<Image>()->enabled());
  // Updates the check mark but sends no event, so the list at the end holds the two clicks alone.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(mark->GetComponent<Image>()->enabled());
  toggle->interactable = false;
  Click({25, 25});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, TextTellsItsChanges) {
  auto* label = Element("Label", nullptr, {0, 0, 100, 30})->AddComponent<Text>();
  std::vector<std::string> seen;
  label->onTextChanged.Add([&](const std::string& t) { seen.push_back(t); });
  label->SetText("3/4");
  label->SetText("3/4");
  label->SetText("Get 5 wood: 2/5");
  EXPECT_EQ(seen, (std::vector<std::string>{"3/4", "Get 5 wood: 2/5"}));
  // Setting the same text again neither counts nor notifies.
  EXPECT_EQ(label->changeCount(), 2u);
  EXPECT_FALSE(label->raycastTarget);
}

}  // namespace
}  // namespace cb

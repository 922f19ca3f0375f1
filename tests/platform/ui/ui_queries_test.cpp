/*
 * Exercises the queries that find, click and list interface objects by name or position. Click
 * answers with an empty string when it succeeds and otherwise with the reason it did not, so the
 * tests compare whole messages. Listing is checked by index, which makes the order of creation
 * part of the expectations.
 */
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_queries.h"
#include "ui_fixture.h"

namespace cb {
namespace {

using UiQueriesTest = UiFixture;

TEST_F(UiQueriesTest, ClickByNameGoesThroughTheEventSystemOrSaysWhyNot) {
  int clicks = 0, covered = 0, off = 0;
  Button* speed = MakeButton("TimeButton", nullptr, {0, 0, 100, 100}, &clicks);
  auto* caption = Element("Caption", speed->gameObject(), {0, 0, 100, 100})->AddComponent<Text>();
  caption->SetText("1x");
  MakeButton("Hidden", nullptr, {300, 0, 100, 100}, &off)->gameObject()->SetActive(false);
  MakeButton("Disabled", nullptr, {500, 0, 100, 100}, &off)->interactable = false;
  MakeButton("Under", nullptr, {700, 0, 100, 100}, &covered);
  // Made after Under and spanning x 650 to 950, y 0 to 300, it covers all of that button.
  ImageElement("Overlay", nullptr, {650, 0, 300, 300});
  ImageElement("Plain", nullptr, {0, 500, 100, 100});

  EXPECT_EQ(UiQueries::Click("TimeButton"), "");
  EXPECT_EQ(UiQueries::Click("Caption"), "");  // a button's label clicks the button
  // One click by the button's own name and one through its caption.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(UiQueries::Click("Nope"), "no interface object named \"Nope\"");
  EXPECT_EQ(UiQueries::Click("Hidden"), "interface object \"Hidden\" is not active");
  EXPECT_EQ(UiQueries::Click("Disabled"), "\"Disabled\" is not interactable");
  EXPECT_EQ(UiQueries::Click("Plain"), "\"Plain\" is not clickable");
  EXPECT_EQ(UiQueries::Click("Under"), "\"Under\" is covered by \"Overlay\"");
  // Refused clicks must not reach a handler; the hidden and the disabled button share one counter.
  EXPECT_EQ(covered + off, 0);
  // The point lies in both button and caption, and the button's object is the answer. Bare canvas,
  // as in the next check, gives null.
  EXPECT_EQ(UiQueries::ElementAt({50, 50}), speed->gameObject());
  EXPECT_EQ(UiQueries::ElementAt({1500, 900}), nullptr);
}

TEST_F(UiQueriesTest, ListingShowsVisibilityTextAndValues) {
  GameObject* panel = Element("Panel", nullptr, {0, 0, 400, 400});
  auto* label = Element("People Text", panel, {0, 0, 100, 30})->AddComponent<Text>();
  label->SetText("3");
  auto* slider = ImageElement("Zoom", panel, {0, 50, 200, 20})->AddComponent<Slider>();
  slider->SetMaxValue(10.f);
  slider->SetValue(4.f);
  ImageElement("Checkbox", panel, {0, 100, 20, 20})->AddComponent<Toggle>()->SetIsOn(true);
  // Hides the children without touching their own flags, so the text below is active itself but
  // not visible. Hidden objects stay in the list.
  panel->SetActive(false);
  app.CreateObject("Board Tree");  // not an interface object

  std::vector<UiObjectInfo> list = UiQueries::ListObjects();
  // Canvas, Panel, People Text, Zoom and Checkbox, parents before children; the board object has
  // no interface component and is left out.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].kind, "Canvas");
  EXPECT_EQ(list[2].path, "Canvas/Panel/People Text");
  EXPECT_EQ(list[2].text, "3");
  EXPECT_FALSE(list[2].visible);
  EXPECT_TRUE(list[2].activeSelf);
  EXPECT_TRUE(list[3].hasValue);
  EXPECT_FLOAT_EQ(list[3].value, 4.f);
  // A toggle reports its state as a number, 1 when on.
  EXPECT_FLOAT_EQ(list[4].value, 1.f);
  panel->SetActive(true);
  EXPECT_TRUE(UiQueries::ListObjects()[2].visible);
}

}  // namespace
}  // namespace cb

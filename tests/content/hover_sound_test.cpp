// Every button of the real game scene plays the hover sound as the pointer comes onto it.
#include <gtest/gtest.h>

#include "installed_game_fixture.h"
#include "content/scenes/hover_relay.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace cb {
namespace {

// Checks the hover sound from two sides by comparing play counts before and after. One test calls
// the relay on each button directly, so no button has to be reachable by the pointer; the other
// moves the real pointer and lets the input system find the button.
class HoverSoundTest : public InstalledGameFixture {
 protected:
  HoverSoundTest() {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step(30);  // past the scene-start mute
  }
  std::vector<GameObject*> Buttons() {
    std::vector<GameObject*> buttons;
    for (const auto& o : app.ActiveScene().Objects())
      if (o->GetComponent<Button>()) buttons.push_back(o.get());
    return buttons;
  }
};

TEST_F(HoverSoundTest, EveryButtonOfTheGameScenePlaysTheHoverSound) {
  std::vector<GameObject*> buttons = Buttons();
  // Guards against a loop over too few buttons.
  ASSERT_GE(buttons.size(), 10u);
  for (GameObject* button : buttons) {
    SCOPED_TRACE(button->name);
    auto* relay = button->GetComponent<HoverRelay>();
    ASSERT_NE(relay, nullptr);
    // Taken anew for each button, because the count keeps growing through the loop.
    const int before = audio->CountPlayed("hover");
    PointerEventData data;
    relay->OnPointerEnter(data);
    EXPECT_EQ(audio->CountPlayed("hover"), before + 1);
  }
}

TEST_F(HoverSoundTest, ThePointerComingOntoTheSpeedButtonPlaysItOnce) {
  GameObject* speed = app.Find("Speed Button");
  ASSERT_NE(speed, nullptr);
  InputSystem* input = app.Service<InputSystem>();
  // Parks the pointer away from the button first, and the baseline is read after that frame, so
  // the next move is a true entry.
  input->QueuePointerMove({5.f, 700.f});
  Step();
  const int before = audio->CountPlayed("hover");
  input->QueuePointerMove(RectTransform::ScreenRectOf(*speed).center());
  Step(3);
  EXPECT_EQ(audio->CountPlayed("hover"), before + 1) << "once on entering, not every frame";
}

}  // namespace
}  // namespace cb

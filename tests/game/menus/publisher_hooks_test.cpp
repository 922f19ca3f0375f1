/*
 * Checks which publisher calls two small scene components make, and in what order. A FakePublisher
 * behind the app's PublisherService records each call as text, with any argument after a colon.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/menus/button3.h"
#include "game/menus/game_scene.h"
#include "platform/core/app.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/ui/button.h"

namespace cb {
namespace {

class PublisherHooksTest : public ::testing::Test {
 protected:
  PublisherHooksTest() {
    auto owned = std::make_unique<FakePublisher>();
    // The raw pointer is taken before the move, which leaves owned null. The service then owns the
    // fake, so the pointer is good only while app lives.
    publisher = owned.get();
    app.AddService(std::make_unique<PublisherService>(std::move(owned)));
  }
  App app;
  FakePublisher* publisher = nullptr;
};

TEST_F(PublisherHooksTest, ButtonsOpenTheirScreensAndMissingOnesAreSkipped) {
  app.RegisterScene("Menu", [](Scene& s) {
    auto* hooks = s.Create("Hooks")->AddComponent<Button3>();
    hooks->privacyButton = s.Create("Privacy")->AddComponent<Button>();
    hooks->wonderfulButton = s.Create("More")->AddComponent<Button>();
  });
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  // Pressed in the opposite order to the wiring, so the recorded list must follow the presses.
  app.Find("More")->GetComponent<Button>()->onClick.Raise();
  app.Find("Privacy")->GetComponent<Button>()->onClick.Raise();
  EXPECT_EQ(publisher->Calls(), (std::vector<std::string>{"ShowMoreGames", "OpenPrivacyPolicy"}));
}

TEST_F(PublisherHooksTest, GameSceneHidesTheLoadingPanelThenTheLog) {
  app.RegisterScene("CityBuilder", [](Scene& s) { s.Create("Scene")->AddComponent<GameScene>(); });
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  // The calls are checked after one frame, which gives the component time to start.
  app.Frame(1 / 60.f);
  EXPECT_EQ(publisher->Calls(),
            (std::vector<std::string>{"SetLoadingPanelVisible:false", "SetOnScreenLogEnabled:false"}));
}

}  // namespace
}  // namespace cb

// The feedback of the real game scene: a puff where a piece shows up during play or is sold (none
// for the board as it is laid out), "+N 金币" rising from the volcano, and a flourish with a chime
// when a recipe completes.
#include <gtest/gtest.h>

#include "installed_game_fixture.h"
#include "content/content_service.h"
#include "game/crafting/element_combiner.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

class FeedbackTest : public InstalledGameFixture {
 protected:
  FeedbackTest() : InstalledGameFixture(5) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
  }
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& o : app.ActiveScene().Objects()) n += o->name == name && !o->IsRemoving();
    return n;
  }
  GameObject* Place(int kind, glm::vec3 at) {
    return app.Clone(*ContentService::Current()->recipeBook()->Template(kind), at, glm::quat(1, 0, 0, 0));
  }
  glm::vec3 Volcano() { return app.FindWithTag("Sell")->transform().Position(); }
  std::string PopupText() {
    for (const auto& o : app.ActiveScene().Objects())
      if (o->name == "Coin Popup") return o->GetComponentInChildren<Text>(true)->text();
    return "";
  }
};

TEST_F(FeedbackTest, TheBoardAsLaidOutDoesNotPuffButAPieceShowingUpLaterDoes) {
  Step(2);
  EXPECT_EQ(Count("Puff"), 0);
  Place(6, {2.f, 0.5f, -4.f});
  Step(2);
  EXPECT_EQ(Count("Puff"), 1);
  Step(30);
  EXPECT_EQ(Count("Puff"), 0) << "a puff is short";
}

TEST_F(FeedbackTest, ASalePuffsAndSendsTheCoinsUpFromTheVolcano) {
  Step(30);
  audio->played.clear();
  Place(29, Volcano() + glm::vec3(0.f, 0.8f, 0.f));  // a tent, worth 15
  Step(4);
  EXPECT_EQ(Count("Coin Popup"), 1);
  EXPECT_EQ(PopupText(), "+15 金币");
  EXPECT_GE(Count("Puff"), 1);
  EXPECT_EQ(audio->CountPlayed("sell"), 1);
  Step(80);
  EXPECT_EQ(Count("Coin Popup"), 0) << "it floats away";

  SetCurrentLanguage(Language::English);
  Place(6, Volcano() + glm::vec3(0.f, 0.8f, 0.f));  // a berry, worth 1
  Step(4);
  EXPECT_EQ(PopupText(), "+1 coin");
}

TEST_F(FeedbackTest, AFinishedRecipeGetsAFlourishAndAChime) {
  Step(30);
  audio->played.clear();
  // A villager at a berry bush, away from the starting board: berries in 5 s.
  Place(0, {-6.f, 0.7f, -6.f});
  Place(5, {-6.f, 0.55f, -5.2f});
  Step(2);
  ElementCombiner::Instance->TryStartCombination({-6.f, 0.5f, -5.6f}, 2.f);
  ASSERT_EQ(ElementCombiner::Instance->activeCombinations.size(), 1u);
  EXPECT_EQ(Count("Flourish"), 0);
  Step(60 * 5 + 5);
  EXPECT_EQ(Count("Flourish"), 1);
  EXPECT_EQ(audio->CountPlayed("complete"), 1);
}

}  // namespace
}  // namespace cb

// The board's unseen rails hold what slides off a tall pile: a piece flung outwards high above the
// floor's edge (as one sliding off the top of a pile of thousands) bounces back onto the board
// instead of falling past its edge for ever.
#include <gtest/gtest.h>

#include <cmath>

#include "content/content_service.h"
#include "content/game_setup.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/store/preference_store.h"

namespace cb {
namespace {

constexpr float kBoardHalfSize = 14.f;

struct Fling {
  glm::vec3 from;
  glm::vec3 velocity;
};

class BoardEdge : public ::testing::TestWithParam<Fling> {
 protected:
  void SetUp() override {
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.publisher = std::make_unique<FakePublisher>();
    options.seed = 3;
    InstallGame(app, std::move(options));
    ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
    app.Frame(1 / 60.f);
  }
  App app;
};

TEST_P(BoardEdge, APieceFlungOffAHighPileLandsBackOnTheBoard) {
  const RecipeBook& book = *ContentService::Current()->recipeBook();
  const GameObject* rock = book.Template(0);
  ASSERT_NE(rock, nullptr);
  GameObject* piece = app.Clone(*rock, GetParam().from, glm::quat(1, 0, 0, 0));
  Rigidbody* body = piece->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  app.Frame(1 / 60.f);  // the body joins the world
  body->SetVelocity(GetParam().velocity);
  for (int i = 0; i < 300; ++i) app.Frame(1 / 60.f);
  const glm::vec3 at = piece->transform().Position();
  EXPECT_GT(at.y, -0.5f) << "on the floor, not below it";
  EXPECT_LE(std::abs(at.x), kBoardHalfSize + 0.5f);
  EXPECT_LE(std::abs(at.z), kBoardHalfSize + 0.5f);
}

// Each edge in turn, from the height of the top of a pile of ten thousand pieces.
INSTANTIATE_TEST_SUITE_P(EachEdge, BoardEdge,
                         ::testing::Values(Fling{{12.f, 12.f, 0.f}, {8.f, 1.f, 0.f}},
                                           Fling{{-12.f, 12.f, 0.f}, {-8.f, 1.f, 0.f}},
                                           Fling{{0.f, 15.f, 12.f}, {0.f, 1.f, 8.f}},
                                           Fling{{0.f, 15.f, -12.f}, {0.f, 1.f, -8.f}}));

}  // namespace
}  // namespace cb

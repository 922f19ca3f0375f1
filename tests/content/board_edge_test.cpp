// Pieces stay on the board: one flung off an edge high above the floor (as one sliding off the top of
// a pile of thousands goes over the low rails) or one that ends up under the floor is put back just
// inside the edge, near where it left, on top of what lies there, at rest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content_service.h"
#include "installed_game_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

constexpr float kBoardHalfSize = 14.f;
constexpr int kCampfire = 8;  // a box that rests flat
constexpr int kHouse = 11;    // a 2-unit cube
constexpr int kSettleFrames = 300;

class BoardEdgeFixture : public InstalledGameFixture {
 protected:
  BoardEdgeFixture() : InstalledGameFixture(3) {
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step();
  }
  GameObject* Drop(int elementIndex, glm::vec3 at) {
    const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(elementIndex);
    EXPECT_NE(tmpl, nullptr);
    GameObject* piece = app.Clone(*tmpl, at, glm::quat(1, 0, 0, 0));
    Step();  // the body joins the world
    return piece;
  }
  void ExpectRestingOnTheBoard(const GameObject& piece) {
    const glm::vec3 at = piece.transform().Position();
    EXPECT_GT(at.y, 0.f) << "on the floor, not below it";
    EXPECT_LT(at.y, 1.f) << "down on the floor";
    EXPECT_LE(std::abs(at.x), kBoardHalfSize) << "inside the edge";
    EXPECT_LE(std::abs(at.z), kBoardHalfSize) << "inside the edge";
    EXPECT_LT(glm::length(piece.GetComponent<Rigidbody>()->velocity()), 0.1f) << "at rest";
  }
};

struct Fling {
  const char* edge;
  glm::vec3 from;
  glm::vec3 velocity;
};

class BoardEdge : public BoardEdgeFixture, public ::testing::WithParamInterface<Fling> {};

TEST_P(BoardEdge, APieceFlungOffAHighPileComesBackJustInsideTheEdge) {
  GameObject* piece = Drop(kCampfire, GetParam().from);
  piece->GetComponent<Rigidbody>()->SetVelocity(GetParam().velocity);
  Step(kSettleFrames);
  ExpectRestingOnTheBoard(*piece);
  // Near where it left: by the edge it went over, where it crossed it along that edge.
  const glm::vec3 at = piece->transform().Position();
  const glm::vec3 out = glm::normalize(glm::vec3(GetParam().velocity.x, 0.f, GetParam().velocity.z));
  EXPECT_GT(glm::dot(at, out), kBoardHalfSize - 3.f) << "by the edge it went over";
  const glm::vec3 along(out.z, 0.f, -out.x);
  EXPECT_NEAR(glm::dot(at, along), glm::dot(GetParam().from, along), 1.f);
}

// Each edge in turn, from the height of the top of a pile of ten thousand pieces, well over the rails.
INSTANTIATE_TEST_SUITE_P(EachEdge, BoardEdge,
                         ::testing::Values(Fling{"Right", {12.f, 12.f, 3.f}, {8.f, 1.f, 0.f}},
                                           Fling{"Left", {-12.f, 12.f, -4.f}, {-8.f, 1.f, 0.f}},
                                           Fling{"Far", {5.f, 15.f, 12.f}, {0.f, 1.f, 8.f}},
                                           Fling{"Near", {-2.f, 15.f, -12.f}, {0.f, 1.f, -8.f}}),
                         [](const ::testing::TestParamInfo<Fling>& info) { return std::string(info.param.edge); });

TEST_F(BoardEdgeFixture, APieceUnderTheFloorComesBackOnTopOfItWhereItWas) {
  GameObject* piece = Drop(kCampfire, {3.f, 0.5f, -2.f});
  piece->transform().SetPosition({3.f, -5.f, -2.f});
  Step(kSettleFrames);
  ExpectRestingOnTheBoard(*piece);
  EXPECT_NEAR(piece->transform().Position().x, 3.f, 0.5f);
  EXPECT_NEAR(piece->transform().Position().z, -2.f, 0.5f);
}

TEST_F(BoardEdgeFixture, APieceComesBackOnTopOfWhatLiesByTheEdgeNotInsideIt) {
  GameObject* house = Drop(kHouse, {12.f, 1.f, 0.f});
  Step(60);
  const glm::vec3 houseAt = house->transform().Position();
  GameObject* piece = Drop(kCampfire, {11.f, 12.f, 0.f});
  piece->GetComponent<Rigidbody>()->SetVelocity({8.f, 1.f, 0.f});
  Step(kSettleFrames);
  const glm::vec3 at = piece->transform().Position();
  EXPECT_GT(at.y, houseAt.y + 0.9f) << "on the house's roof";
  EXPECT_LE(at.x, kBoardHalfSize);
  EXPECT_LT(glm::distance(house->transform().Position(), houseAt), 0.1f) << "the house was not knocked aside";
}

}  // namespace
}  // namespace cb

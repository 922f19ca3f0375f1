// Pieces resting on the ground settle one by one, however crowded the board, and wake when something
// moves them.
#include "physics_fixture.h"

namespace cb {
namespace {

class Settling : public PhysicsFixture {
 protected:
  static constexpr int kRestSteps = 60;  // comfortably past the half second a piece needs to settle
  bool Settled(GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  GameObject* Crate(const std::string& name, glm::vec3 at) { return Box(name, at, {1, 1, 1}, Body::Dynamic); }
};

TEST_F(Settling, ARestingPieceSettlesBesideAMovingOneAndKeepsReportingItsContacts) {
  Floor();
  GameObject* left = Crate("Left", {0, 0.5f, 0});
  GameObject* right = Crate("Right", {1.0f, 0.5f, 0});  // touching Left
  // A puck sliding back and forth without friction keeps an island of Bullet's awake forever.
  GameObject* puck = Box("Puck", {1.5f, 0.25f, 3}, {0.5f, 0.5f, 0.5f}, Body::Dynamic);
  puck->GetComponent<Rigidbody>()->SetUseGravity(false);
  puck->transform().SetPosition({1.5f, 0.6f, 3});
  auto* log = left->AddComponent<Recorder>();
  Steps(kRestSteps);
  EXPECT_TRUE(Settled(left));
  EXPECT_TRUE(Settled(right));
  EXPECT_FALSE(Settled(puck)) << "off the ground: never settles";

  const int stays = log->Count("collision stay Right");
  Steps(10);
  EXPECT_EQ(log->Count("collision stay Right"), stays + 10) << "settled neighbours still touch";
  EXPECT_EQ(log->Count("collision exit Right"), 0);
  EXPECT_EQ(log->Count("collision exit Floor"), 0);
  EXPECT_NEAR(left->transform().Position().y, 0.5f, 0.02f);
}

TEST_F(Settling, APieceHitByAMovingOneWakesAndIsPushed) {
  Floor();
  GameObject* target = Crate("Target", {0, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(target));

  GameObject* ball = Box("Ball", {-3, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  ball->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
  Steps(40);
  EXPECT_GT(target->transform().Position().x, 0.3f) << "the blow moves it";
  EXPECT_LT(ball->transform().Position().x, target->transform().Position().x);

  // A slow shove moves it too, rather than meeting a wall.
  GameObject* other = Crate("Other", {6, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(other));
  GameObject* slider = Box("Slider", {4.5f, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  slider->GetComponent<Rigidbody>()->SetUseGravity(false);
  slider->GetComponent<Rigidbody>()->drag = 0.f;
  slider->transform().SetPosition({4.5f, 0.6f, 0});  // just above the floor: nothing slows it
  slider->GetComponent<Rigidbody>()->SetVelocity({0.5f, 0, 0});
  Steps(60);
  EXPECT_GT(other->transform().Position().x, 6.01f) << "a wall would not have budged";
}

TEST_F(Settling, OnePieceOfASettledRowWokenOrRemovedEndsOnlyItsOwnContacts) {
  Floor();
  GameObject* a = Crate("A", {0, 0.5f, 0});
  GameObject* b = Crate("B", {1, 0.5f, 0});
  GameObject* c = Crate("C", {2, 0.5f, 0});
  GameObject* d = Crate("D", {3, 0.5f, 0});
  auto* heardByB = b->AddComponent<Recorder>();
  auto* heardByD = d->AddComponent<Recorder>();
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(a) && Settled(b) && Settled(c) && Settled(d));
  ASSERT_GT(heardByB->Count("collision stay A"), 0) << "the row touches";

  a->transform().SetPosition({0, 0.5f, -5});  // carried off by game code
  Steps(10);
  EXPECT_EQ(heardByB->Count("collision exit A"), 1);
  EXPECT_EQ(heardByB->Count("collision exit C"), 0);
  EXPECT_EQ(heardByD->Count("collision exit C"), 0);
  const int bHearsC = heardByB->Count("collision stay C"), dHearsC = heardByD->Count("collision stay C");
  const int bHearsFloor = heardByB->Count("collision stay Floor");
  Steps(5);
  EXPECT_EQ(heardByB->Count("collision stay C"), bHearsC + 5) << "the rest of the row still touches";
  EXPECT_EQ(heardByD->Count("collision stay C"), dHearsC + 5);
  EXPECT_EQ(heardByB->Count("collision stay Floor"), bHearsFloor + 5);

  app.RemoveNow(c);  // its pairs end in silence
  const int bHearsFloorNow = heardByB->Count("collision stay Floor");
  const int dHearsFloor = heardByD->Count("collision stay Floor");
  Steps(5);
  EXPECT_EQ(heardByB->Count("collision exit C") + heardByD->Count("collision exit C"), 0);
  EXPECT_EQ(heardByB->Count("collision stay Floor"), bHearsFloorNow + 5);
  EXPECT_EQ(heardByD->Count("collision stay Floor"), dHearsFloor + 5);
  EXPECT_TRUE(Settled(b) && Settled(d)) << "what stood beside them stays at rest";
}

TEST_F(Settling, AResterBesideAPieceThatBarelyLeansOnItStaysSettled) {
  Floor();
  GameObject* a = Crate("A", {0, 0.5f, 0});
  GameObject* b = Crate("B", {1.0f, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(a));
  // B is woken by game code and left to rest against A: no push, A stays asleep.
  b->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  EXPECT_FALSE(Settled(b));
  Steps(5);
  EXPECT_TRUE(Settled(a));
}

TEST_F(Settling, GameCodeWakesASettledPiece) {
  Floor();
  GameObject* pushed = Crate("Pushed", {0, 0.5f, 0});
  GameObject* moved = Crate("Moved", {4, 0.5f, 0});
  GameObject* lifted = Crate("Lifted", {-4, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(pushed) && Settled(moved) && Settled(lifted));

  pushed->GetComponent<Rigidbody>()->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  moved->transform().SetPosition({4, 3, 0});  // a drop from a height
  lifted->GetComponent<Rigidbody>()->SetKinematic(true);
  lifted->transform().SetPosition({-4, 2, 0});
  lifted->GetComponent<Rigidbody>()->SetKinematic(false);
  GameObject* plough = Box("Plough", {9, 0.5f, 0}, {1, 1, 1}, Body::Kinematic);
  GameObject* inTheWay = Crate("In The Way", {11, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(inTheWay));
  for (int i = 1; i <= 20; ++i) {
    plough->transform().SetPosition({9.f + 0.1f * static_cast<float>(i), 0.5f, 0});  // a kinematic body moved by hand
    Steps(1);
  }
  EXPECT_GT(inTheWay->transform().Position().x, 11.5f) << "shoved, not walked through";
  EXPECT_GT(pushed->transform().Position().x, 0.5f);
  EXPECT_LT(moved->transform().Position().y, 2.5f) << "it falls from where it was put";
  EXPECT_LT(lifted->transform().Position().y, 1.9f);
  Steps(kRestSteps);
  EXPECT_NEAR(moved->transform().Position().y, 0.5f, 0.02f);
  EXPECT_TRUE(Settled(moved)) << "and settles again";
}

// A settled piece reads still without being looked over; pushed, it reads the push at once, and one
// switched to kinematic or moved while settled reads what its new body has.
TEST_F(Settling, ASettledPieceReadsStillAndAWokenOneItsSpeed) {
  Floor();
  GameObject* pushed = Crate("Pushed", {0, 0.5f, 0});
  GameObject* moved = Crate("Moved", {3, 0.5f, 0});
  GameObject* switched = Crate("Switched", {-3, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(pushed) && Settled(moved) && Settled(switched));
  EXPECT_EQ(pushed->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.f));

  pushed->GetComponent<Rigidbody>()->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(pushed->GetComponent<Rigidbody>()->velocity().x, 3.f, 1e-4f);
  moved->transform().SetPosition({3, 2, 0});
  EXPECT_EQ(moved->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.f)) << "woken at rest";
  switched->GetComponent<Rigidbody>()->isKinematic = true;
  EXPECT_EQ(switched->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.f));
  Steps(1);
  EXPECT_LT(moved->GetComponent<Rigidbody>()->velocity().y, 0.f) << "and falls";
}

TEST_F(Settling, PiecesFallWhenTheirGroundGoesOrWhatHeldThemIsTakenAway) {
  GameObject* ledge = Box("Ledge", {0, -0.5f, 0}, {4, 1, 4});
  GameObject* crate = Crate("Crate", {0, 0.5f, 0});
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(crate));
  ledge->SetActive(false);
  Steps(20);
  EXPECT_LT(crate->transform().Position().y, 0.f);

  // A piece asleep on top of another one: the one below is carried off, the one above falls.
  Floor();
  GameObject* bottom = Crate("Bottom", {5, 0.5f, 0});
  GameObject* top = Crate("Top", {5, 1.5f, 0});
  Steps(kRestSteps * 4);
  bottom->transform().SetPosition({10, 0.5f, 0});
  Steps(30);
  EXPECT_NEAR(top->transform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace cb

// A frame that removes many bodies at once (a board cleared, a scene taken down) drops their pairs in
// one pass; what the bodies that stay see is what removing them one by one shows.
#include <set>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace cb {
namespace {

constexpr int kSide = 10;  // a ten by ten square of touching crates
constexpr int kRestSteps = 60;

class BulkRemoval : public PhysicsFixture {
 protected:
  void SetUp() override {
    Floor();
    for (int x = 0; x < kSide; ++x)
      for (int z = 0; z < kSide; ++z)
        crates.push_back(Box(Name(x, z), {static_cast<float>(x), 0.5f, static_cast<float>(z)}, {1, 1, 1}, Body::Dynamic));
  }
  void TearDown() override { Time::timeScale = 1.f; }
  static std::string Name(int x, int z) { return "Crate " + std::to_string(x) + "," + std::to_string(z); }
  GameObject* At(int x, int z) { return crates[static_cast<size_t>(x * kSide + z)]; }
  bool Settled(GameObject* o) { return world->IsSettled(*o->GetComponent<Rigidbody>()); }
  // Every crate but the last row, in one frame's removals or one a frame.
  std::vector<GameObject*> AllButTheLastRow() {
    std::vector<GameObject*> leaving;
    for (int x = 0; x < kSide - 1; ++x)
      for (int z = 0; z < kSide; ++z) leaving.push_back(At(x, z));
    return leaving;
  }
  std::vector<GameObject*> crates;
};

// The pairs left after the removals are those of the crates that stay, whether the others went in
// one frame (one pass over all pairs) or one a frame (each body's own pairs); time stopped, so that
// nothing moves meanwhile.
class PairsLeft : public BulkRemoval, public ::testing::WithParamInterface<bool> {};

TEST_P(PairsLeft, AreThoseOfTheCratesThatStay) {
  const bool inOneFrame = GetParam();
  Steps(kRestSteps);
  ASSERT_GT(world->PairCount(), 200u);
  Time::timeScale = 0.f;
  Steps(1);
  for (GameObject* o : AllButTheLastRow()) {
    app.Remove(o);
    if (!inOneFrame) Steps(1);
  }
  Steps(1);
  EXPECT_EQ(world->BodyCount(), 1u + kSide);
  EXPECT_EQ(world->PairCount(), static_cast<size_t>((kSide - 1) + kSide))
      << "each crate of the row with the next one and with the floor, nothing else";
  // Their own removals (one by one) then find every pair that is left.
  for (int z = 0; z < kSide; ++z) At(kSide - 1, z)->SetActive(false);
  EXPECT_EQ(world->BodyCount(), 1u);
  EXPECT_EQ(world->PairCount(), 0u) << "the floor alone pairs with nothing";
}

INSTANTIATE_TEST_SUITE_P(Physics, PairsLeft, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("InOneFrame") : std::string("OneAFrame");
                         });

// Crates still awake when they are removed between frames leave at the next step's sync (before
// their removal steps run): the pairs left are those of the row that stays, and nothing about the
// removed reaches it.
TEST_F(BulkRemoval, AwakeCratesRemovedBeforeAStepLeaveOnlyThePairsOfWhatStays) {
  Steps(3);
  ASSERT_FALSE(Settled(At(0, 0))) << "still awake";
  auto* heard = At(kSide - 1, 4)->AddComponent<Recorder>();
  std::set<std::string> gone;
  for (GameObject* o : AllButTheLastRow()) {
    gone.insert(o->name);
    app.Remove(o);
  }
  heard->events.clear();
  Steps(1);
  EXPECT_EQ(world->BodyCount(), 1u + kSide);
  EXPECT_EQ(world->PairCount(), static_cast<size_t>((kSide - 1) + kSide));
  Steps(5);
  for (const Recorder::Event& e : heard->events)
    for (const std::string& name : gone) EXPECT_EQ(e.what.find(name), std::string::npos) << e.what;
  EXPECT_GE(heard->Count("collision stay Floor"), 5);
}

TEST_F(BulkRemoval, NoContactIsReportedWithARemovedBodyAndTheRowThatStaysGoesOnTouching) {
  Steps(kRestSteps);
  auto* heard = At(kSide - 1, 4)->AddComponent<Recorder>();  // in the row that stays
  Steps(2);
  ASSERT_GT(heard->Count("collision stay " + Name(kSide - 2, 4)), 0) << "it touches the row beside it";
  std::set<std::string> gone;
  for (GameObject* o : AllButTheLastRow()) {
    gone.insert(o->name);
    app.Remove(o);
  }
  heard->events.clear();
  Steps(20);
  for (const Recorder::Event& e : heard->events)
    for (const std::string& name : gone)
      EXPECT_EQ(e.what.find(name), std::string::npos) << e.what << " in frame " << e.frame;
  EXPECT_GE(heard->Count("collision stay " + Name(kSide - 1, 3)), 19) << "its neighbours in the row";
  EXPECT_GE(heard->Count("collision stay " + Name(kSide - 1, 5)), 19);
  EXPECT_GE(heard->Count("collision stay Floor"), 19);
}

TEST_F(BulkRemoval, ABodyAddedInTheFrameThatRemovesManyMeetsWhatStays) {
  Steps(kRestSteps);
  for (GameObject* o : AllButTheLastRow()) app.Remove(o);
  // In the same frame, a new crate where one of the removed stood, beside the row that stays.
  GameObject* fresh = Box("Fresh", {static_cast<float>(kSide - 2), 0.5f, 4}, {1, 1, 1}, Body::Dynamic);
  auto* heard = fresh->AddComponent<Recorder>();
  auto* neighbour = At(kSide - 1, 4)->AddComponent<Recorder>();
  Steps(5);
  EXPECT_EQ(heard->Count("collision enter " + Name(kSide - 1, 4)), 1);
  EXPECT_EQ(neighbour->Count("collision enter Fresh"), 1);
  EXPECT_EQ(heard->Count("collision enter Floor"), 1);
  for (const Recorder::Event& e : heard->events)
    EXPECT_EQ(e.what.find(Name(kSide - 2, 4)), std::string::npos) << e.what << ": the crate it replaced";
  EXPECT_EQ(world->BodyCount(), 2u + kSide);
}

// A crate settled on one that goes falls, whether its support goes alone or with most of the board.
class SupportGone : public BulkRemoval, public ::testing::WithParamInterface<bool> {};

TEST_P(SupportGone, ACrateRestingOnARemovedOneFallsAsWhenItGoesAlone) {
  const bool withMost = GetParam();
  GameObject* top = Box("Top", {kSide - 2, 1.5f, 4}, {1, 1, 1}, Body::Dynamic);
  Steps(kRestSteps);
  ASSERT_TRUE(Settled(top));
  ASSERT_TRUE(Settled(At(kSide - 1, 4)));
  if (withMost) {
    for (GameObject* o : AllButTheLastRow()) app.Remove(o);
  } else {
    app.Remove(At(kSide - 2, 4));
  }
  Steps(1);
  EXPECT_FALSE(Settled(top)) << "it wakes with what held it";
  Steps(kRestSteps);
  EXPECT_NEAR(top->transform().Position().y, 0.5f, 0.05f) << "down on the floor";
  EXPECT_TRUE(Settled(At(kSide - 1, 4))) << "the row that stays, untouched, rests on";
}

INSTANTIATE_TEST_SUITE_P(Physics, SupportGone, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("WithMostOfTheBoard") : std::string("Alone");
                         });

}  // namespace
}  // namespace cb

/*
 * Checks what colliders hear when bodies touch, rest, part or leave the world, for triggers and
 * solid contacts alike. The tests place boxes, hang Recorders or small listener components on
 * them, advance the physics steps and then count the logged lines by their text. The enter and the
 * first stay fall in the same step, so N steps of contact from the start give one enter and N
 * stays.
 */
#include "physics_fixture.h"

namespace cb {
namespace {

class ContactEvents : public PhysicsFixture {};

TEST_F(ContactEvents, TriggerOverRestingBodyEntersOnceStaysEveryStepThroughSleepAndExitsOnce) {
  Floor();
  // Spans y 0 to 2 and x -1 to 1, so the crate, resting at y 0 to 0.5, is inside from the first
  // step.
  GameObject* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, Body::Static, true);
  zone->tag = "Sell";
  GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Body::Dynamic);
  auto* zoneLog = zone->AddComponent<Recorder>();
  auto* crateLog = crate->AddComponent<Recorder>();
  std::string tagSeen;
  struct TagReader : Behaviour<TagReader> {
    std::string* seen = nullptr;
    void OnTriggerEnter(Collider& other) override { *seen = other.gameObject()->tag; }
  };
  crate->AddComponent<TagReader>()->seen = &tagSeen;

  const int kSteps = 200;  // long enough for the crate to fall asleep on the floor
  Steps(kSteps);
  for (auto [log, other] : {std::pair{zoneLog, "Crate"}, std::pair{crateLog, "Zone"}}) {
    EXPECT_EQ(log->Count(std::string("trigger enter ") + other), 1);
    // Sleep must not thin out the stays: the count equals the steps, including the one with the
    // enter.
    EXPECT_EQ(log->Count(std::string("trigger stay ") + other), kSteps);
    EXPECT_EQ(log->Count(std::string("trigger exit ") + other), 0);
  }
  EXPECT_EQ(tagSeen, "Sell");
  EXPECT_EQ(zoneLog->Count("trigger enter Floor"), 0) << "a static trigger over static ground says nothing";

  crate->transform().SetPosition({6, 0.25f, 0});
  Steps(5);
  EXPECT_EQ(zoneLog->Count("trigger exit Crate"), 1);
  EXPECT_EQ(crateLog->Count("trigger exit Zone"), 1);
  EXPECT_EQ(crateLog->Count("trigger stay Zone"), kSteps);
}

TEST_F(ContactEvents, KinematicTriggerReportsStaticGround) {
  Floor();
  // Reaches down to y -0.3, into the floor; a kinematic trigger reports static ground where a
  // static one does not.
  GameObject* ghost = Box("Ghost", {0, 0.2f, 0}, {1, 1, 1}, Body::Kinematic, true);
  auto* log = ghost->AddComponent<Recorder>();
  Steps(3);
  EXPECT_EQ(log->Count("trigger enter Floor"), 1);
  EXPECT_EQ(log->Count("trigger stay Floor"), 3);
}

TEST_F(ContactEvents, TwoDynamicBodiesCollideEnterOnceStayEveryStepExitOnce) {
  Floor();
  GameObject* below = Box("Below", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  // Its underside starts at y 1.5, half a unit above the lower box, so the hit comes after some
  // fall and carries speed.
  GameObject* above = Box("Above", {0, 2.0f, 0}, {1, 1, 1}, Body::Dynamic);
  above->tag = "Falling";
  auto* belowLog = below->AddComponent<Recorder>();
  auto* aboveLog = above->AddComponent<Recorder>();
  glm::vec3 impact{0.f};
  std::string otherTag;
  struct Impact : Behaviour<Impact> {
    glm::vec3* v = nullptr;
    std::string* tag = nullptr;
    void OnCollisionEnter(const Collision& c) override {
      *v = c.relativeVelocity;
      *tag = c.collider->gameObject()->tag;
    }
  };
  auto* impactReader = below->AddComponent<Impact>();
  impactReader->v = &impact;
  impactReader->tag = &otherTag;

  Steps(120);
  ASSERT_EQ(aboveLog->Count("collision enter Below"), 1);
  EXPECT_EQ(belowLog->Count("collision enter Above"), 1);
  EXPECT_EQ(otherTag, "Falling");
  // The lower box is near rest and the upper one falls, so a positive y means own velocity minus
  // the other's: 0 - (-v) = v.
  EXPECT_GT(impact.y, 1.f) << "the lower body sees the upper one coming down at it";
  // A stay on every step from the enter on.
  uint64_t enterFrame = 0;
  std::vector<uint64_t> stays;
  for (const auto& e : aboveLog->events) {
    if (e.what == "collision enter Below") enterFrame = e.frame;
    if (e.what == "collision stay Below") stays.push_back(e.frame);
  }
  ASSERT_FALSE(stays.empty());
  EXPECT_EQ(stays.front(), enterFrame);
  EXPECT_EQ(stays.back(), Time::frameCount);
  // Both ends count: an enter at frame 20 with the last step at frame 120 makes 101 stays.
  EXPECT_EQ(stays.size(), Time::frameCount - enterFrame + 1);

  above->transform().SetPosition({8, 0.5f, 0});
  Steps(3);
  EXPECT_EQ(aboveLog->Count("collision exit Below"), 1);
  EXPECT_EQ(belowLog->Count("collision exit Above"), 1);
  EXPECT_EQ(belowLog->Count("collision enter Above"), 1);
}

// What the zone hears when the crate inside it leaves the world from inside its own callback.
enum class Leave { Remove, RemoveNow, Deactivate };
struct LeaveCase {
  Leave how;
  int zoneExits;  // removal ends in silence; deactivation is an ordinary exit
};

class LeaveInsideCallback : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveInsideCallback, IsSafeAndTheOtherSideHearsTheDocumentedEnd) {
  const LeaveCase c = GetParam();
  Floor();
  GameObject* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, Body::Static, true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Body::Dynamic);
  // Tells later whether the object still exists, which a plain pointer cannot once it is removed.
  Ref<GameObject> crateRef(crate);
  int sold = 0;
  auto* crateLog = crate->AddComponent<Recorder>();
  // Runs inside the crate's own event, so the object leaves while the step's events are still
  // being handed out.
  crateLog->react = [&](Recorder& r, const std::string& what) {
    if (what != "trigger stay Zone") return;
    ++sold;
    switch (c.how) {
      case Leave::Remove: App::Current().Remove(r.gameObject()); break;
      case Leave::RemoveNow: App::Current().RemoveNow(r.gameObject()); break;
      case Leave::Deactivate: r.gameObject()->SetActive(false); break;
    }
  };
  // The half step left over keeps rounding from dropping the third step. The crate leaves during
  // the first, so a sold count of 1 shows that the other two no longer reach it.
  app.Frame(Time::fixedDeltaTime * 3.5f);  // three steps in one frame
  Steps(3);
  EXPECT_EQ(sold, 1);
  EXPECT_EQ(zoneLog->Count("trigger enter Crate"), 1);
  // Zero or one, so either side may be told of that step first.
  EXPECT_LE(zoneLog->Count("trigger stay Crate"), 1);
  EXPECT_EQ(zoneLog->Count("trigger exit Crate"), c.zoneExits);
  EXPECT_EQ(static_cast<bool>(crateRef), c.how == Leave::Deactivate);
  // Only here does the recorder outlive the event; in the other cases it went with its object.
  if (c.how == Leave::Deactivate) {
    EXPECT_EQ(crateLog->Count("trigger exit Zone"), 1);
  }
  EXPECT_EQ(world->BodyCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Physics, LeaveInsideCallback,
                         ::testing::Values(LeaveCase{Leave::Remove, 0}, LeaveCase{Leave::RemoveNow, 0},
                                           LeaveCase{Leave::Deactivate, 1}));

// One listener on an object or several: each enabled one hears every step of a resting contact,
// a disabled one nothing.
TEST_F(ContactEvents, EachEnabledListenerOfAnObjectHearsItsRestingContact) {
  struct Case {
    int listeners;
    int disabled;  // how many of them, from the first
  };
  for (const Case c : {Case{1, 0}, Case{1, 1}, Case{2, 0}, Case{2, 1}, Case{3, 2}}) {
    GameObject* floor = Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    std::vector<Recorder*> logs;
    for (int i = 0; i < c.listeners; ++i) logs.push_back(crate->AddComponent<Recorder>());
    for (int i = 0; i < c.disabled; ++i) logs[static_cast<size_t>(i)]->SetEnabled(false);
    constexpr int kSteps = 60;  // it settles on the way: the contact then stands
    Steps(kSteps);
    for (int i = 0; i < c.listeners; ++i) {
      const bool on = i >= c.disabled;
      EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("collision enter Floor"), on ? 1 : 0)
          << c.listeners << " listeners, " << c.disabled << " disabled, listener " << i;
      EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("collision stay Floor"), on ? kSteps : 0)
          << c.listeners << " listeners, " << c.disabled << " disabled, listener " << i;
    }
    // Removed at once, so the next case starts without this crate and its floor.
    app.RemoveNow(crate);
    app.RemoveNow(floor);
  }
}

TEST_F(ContactEvents, ReactivatedObjectReentersTheWorld) {
  Floor();
  GameObject* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, Body::Static, true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Body::Kinematic);
  Steps(2);
  crate->SetActive(false);
  Steps(2);
  EXPECT_EQ(zoneLog->Count("trigger exit Crate"), 1);
  crate->SetActive(true);
  Steps(2);
  EXPECT_EQ(zoneLog->Count("trigger enter Crate"), 2);
  // Two steps before the absence and two after it, none during the two between.
  EXPECT_EQ(zoneLog->Count("trigger stay Crate"), 4);
}

}  // namespace
}  // namespace cb

namespace cb {
namespace {

TEST_F(ContactEvents, TheNormalPointsFromTheOtherBodyTowardTheOneTold) {
  Floor();
  // Its right face at x 0.5 meets the wall's left face, so it touches both floor and wall from the
  // start.
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
  Box("Wall", {1.0f, 0.5f, 0}, {1, 1, 1});
  std::vector<glm::vec3> fromFloor, fromWall;
  struct Normals : Behaviour<Normals> {
    std::vector<glm::vec3>* floor = nullptr;
    std::vector<glm::vec3>* wall = nullptr;
    // Whatever is not named Floor counts as the wall, the only other box placed beside the crate
    // here.
    void OnCollisionStay(const Collision& c) override {
      (c.gameObject->name == "Floor" ? floor : wall)->push_back(c.normal);
    }
  };
  auto* normals = crate->AddComponent<Normals>();
  normals->floor = &fromFloor;
  normals->wall = &fromWall;
  Steps(5);
  ASSERT_FALSE(fromFloor.empty());
  ASSERT_FALSE(fromWall.empty());
  EXPECT_GT(fromFloor.back().y, 0.9f) << "up, out of the floor";
  EXPECT_LT(fromWall.back().x, -0.9f) << "away from the wall on its right";
}

}  // namespace
}  // namespace cb

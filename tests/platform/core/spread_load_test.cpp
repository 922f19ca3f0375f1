// A load spread over frames: the scene that goes is taken down a slice a frame in its own order,
// and work a scene hands over runs a slice a frame; meanwhile the game is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/time.h"

namespace cb {
namespace {

std::vector<std::string> g_events;

class Piece : public Behaviour<Piece> {
 public:
  std::string label;
  void OnStart() override { g_events.push_back("start " + label); }
  void OnUpdate() override { g_events.push_back("update " + label); }
  void OnRemove() override { g_events.push_back("remove " + label); }
};

void AddPieces(Scene& scene, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* root = scene.Create(prefix + std::to_string(i));
    root->AddComponent<Piece>()->label = prefix + std::to_string(i);
    scene.Create("child", root);  // each piece is two objects
  }
}

int Count(const std::string& prefix) {
  int n = 0;
  for (const std::string& e : g_events) n += e.rfind(prefix, 0) == 0;
  return n;
}

class SpreadLoad : public ::testing::Test {
 protected:
  SpreadLoad() {
    app.teardownObjectsPerFrame = 10;
    app.RegisterScene("Big", [](Scene& s) { AddPieces(s, "old", 12); });
    app.RegisterScene("Next", [](Scene& s) { AddPieces(s, "new", 2); });
    EXPECT_TRUE(app.LoadSceneNow("Big"));
    app.Frame(1 / 60.f);
    g_events.clear();
  }
  void TearDown() override { Time::timeScale = 1.f; }
  App app;
};

TEST_F(SpreadLoad, ABigSceneGoesASliceAFrameInItsOrderBeforeTheNextIsBuilt) {
  ASSERT_TRUE(app.LoadScene("Next"));
  // Asked for between frames: the 24 objects go 10 a frame from the very next frame on, which
  // plays nothing of the scene that goes.
  std::vector<int> removedAfter;
  for (int frame = 0; frame < 10 && (frame == 0 || app.Loading()); ++frame) {
    app.Frame(1 / 60.f);
    removedAfter.push_back(Count("remove"));
    if (frame == 0) {
      EXPECT_TRUE(app.Loading());
      EXPECT_EQ(app.FindObjectsOfType<Piece>().size(), 0u) << "what waits to go is found no more";
    }
  }
  EXPECT_EQ(removedAfter, (std::vector<int>{5, 10, 12})) << "five pieces of two objects a frame";
  EXPECT_EQ(Count("update"), 0) << "nothing updates while a scene goes, nor in the request's frame";
  std::vector<std::string> removals;
  for (const std::string& e : g_events)
    if (e.rfind("remove", 0) == 0) removals.push_back(e);
  ASSERT_EQ(removals.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(removals[static_cast<size_t>(i)], "remove old" + std::to_string(i));
  EXPECT_FALSE(app.Loading());
  EXPECT_EQ(app.ActiveScene().name(), "Next");
  app.Frame(1 / 60.f);
  EXPECT_EQ(Count("start new"), 2);
  EXPECT_EQ(Count("update new"), 2);
}

// A load asked for by the game during a frame (a button's click, an update) lets that frame end as
// it began; the scene goes from the next frame on. Asked for between frames, the next frame is
// already the load's: its time stands still and the scene that goes does not update again.
class LoadAsked : public SpreadLoad, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadAsked, DuringAFrameEndsThatFrameBetweenFramesHoldsTheNext) {
  const bool duringAFrame = GetParam();
  if (duringAFrame) {
    struct Asker : Behaviour<Asker> {
      void OnUpdate() override { App::Current().LoadScene("Next"); }
    };
    app.CreateObject("Asker")->AddComponent<Asker>();  // asks in its first update, in the next frame
  } else {
    ASSERT_TRUE(app.LoadScene("Next"));
  }
  const float before = Time::time;
  app.Frame(1 / 60.f);
  const int updatesInTheRequestsFrame = duringAFrame ? 12 : 0;
  EXPECT_EQ(Count("update old"), updatesInTheRequestsFrame);
  EXPECT_EQ(Time::time != before, duringAFrame) << "a held frame's time stands";
  EXPECT_EQ(Count("remove old"), duringAFrame ? 0 : 5) << "the first slice goes in the held frame";
  for (int frame = 0; frame < 10 && app.Loading(); ++frame) app.Frame(1 / 60.f);
  EXPECT_EQ(Count("remove old"), 12);
  EXPECT_EQ(Count("update old"), updatesInTheRequestsFrame) << "nothing more once the scene goes";
  EXPECT_EQ(app.ActiveScene().name(), "Next");
}

INSTANTIATE_TEST_SUITE_P(SpreadLoad, LoadAsked, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DuringAFrame") : std::string("BetweenFrames");
                         });

TEST_F(SpreadLoad, ASmallSceneStillGoesAtOnce) {
  app.teardownObjectsPerFrame = 24;
  ASSERT_TRUE(app.LoadScene("Next"));
  app.Frame(1 / 60.f);
  EXPECT_EQ(Count("remove"), 12);
  EXPECT_FALSE(app.Loading());
  EXPECT_EQ(app.ActiveScene().name(), "Next");
}

TEST_F(SpreadLoad, HeldWorkRunsASliceAFrameWithTheGameHeld) {
  GameObject* owner = app.CreateObject("Loader");
  int slices = 0;
  app.HoldForLoading(*owner, [&] {
    ++slices;
    if (slices == 1) AddPieces(app.ActiveScene(), "batch", 1);
    return slices == 3;
  });
  const float timeBefore = Time::time;
  app.Frame(1 / 60.f);
  EXPECT_EQ(slices, 1);
  EXPECT_EQ(Count("start batch0"), 1) << "what a slice made starts before the frame is drawn";
  EXPECT_EQ(Count("update"), 0) << "the old pieces wait too";
  app.Frame(1 / 60.f);
  EXPECT_EQ(Count("update"), 0);
  app.Frame(1 / 60.f);
  EXPECT_EQ(slices, 3);
  EXPECT_FALSE(app.Loading());
  EXPECT_EQ(Time::time, timeBefore) << "scaled time stood still";
  app.Frame(1 / 60.f);
  EXPECT_EQ(slices, 3);
  EXPECT_EQ(Count("update old0"), 1);
  EXPECT_EQ(Count("update batch0"), 1);
}

TEST_F(SpreadLoad, HeldWorkEndsUnrunWhenItsOwnerGoes) {
  GameObject* owner = app.CreateObject("Loader");
  int slices = 0;
  app.HoldForLoading(*owner, [&] { return ++slices == 100; });
  app.Frame(1 / 60.f);
  app.Remove(owner);
  app.Frame(1 / 60.f);
  app.Frame(1 / 60.f);
  EXPECT_LE(slices, 2);
  EXPECT_FALSE(app.Loading());
}

TEST_F(SpreadLoad, ALoadRequestedWhileAnotherTakesItsSceneDownBuildsTheNewerScene) {
  ASSERT_TRUE(app.LoadScene("Next"));
  app.Frame(1 / 60.f);
  app.Frame(1 / 60.f);
  ASSERT_TRUE(app.LoadScene("Big"));
  for (int frame = 0; frame < 10 && app.Loading(); ++frame) app.Frame(1 / 60.f);
  EXPECT_EQ(Count("remove old"), 12);
  EXPECT_EQ(Count("remove new"), 0) << "the scene asked for first was never built";
  EXPECT_EQ(app.ActiveScene().name(), "Big");
}

}  // namespace
}  // namespace cb

/*
 * Records creation, start, update and removal steps in one shared event list and checks their
 * order across scenes, clones and removals. Objects are made by scene builders, directly or from
 * templates; app.Frame then runs starts and updates, and carries out the removals and scene loads
 * asked for before or during it. Most checks therefore compare positions in the list before and
 * after a frame, and clear it first where earlier steps would get in the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"

namespace cb {
namespace {

// Shared by all recorders and outliving each test's app, so SetUp must empty it.
std::vector<std::string> g_events;

// Records every lifecycle step it receives, tagged with its label.
class Recorder : public Behaviour<Recorder> {
 public:
  std::string label;
  int setByCreator = 0;
  // Stays -1 until OnStart has run, which tells "not started" from "started with 0".
  int seenAtStart = -1;
  void OnCreate() override { g_events.push_back("create " + label); }
  void OnStart() override {
    seenAtStart = setByCreator;
    g_events.push_back("start " + label);
  }
  void OnUpdate() override { g_events.push_back("update " + label); }
  void OnRemove() override { g_events.push_back("remove " + label); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  // Gives the first position of an event, or -1 if it is absent. An absent event would pass a
  // "less than" check, so such checks first need one that the event was found.
  int IndexOf(const std::string& e) {
    for (size_t i = 0; i < g_events.size(); ++i)
      if (g_events[i] == e) return static_cast<int>(i);
    return -1;
  }
  App app;
};

Recorder* AddRecorder(Scene& scene, const std::string& label, GameObject* parent = nullptr) {
  auto* r = scene.Create(label, parent)->AddComponent<Recorder>();
  // Set after AddComponent, so a creation step run inside that call would record an empty label.
  r->label = label;
  return r;
}

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationBeforeAnyStart) {
  app.RegisterScene("Board", [](Scene& s) {
    AddRecorder(s, "a");
    AddRecorder(s, "b");
    AddRecorder(s, "c");
  });
  ASSERT_TRUE(app.LoadSceneNow("Board"));
  // Fields set by the builder after AddComponent are in place when the creation step runs.
  EXPECT_EQ(g_events, (std::vector<std::string>{"create a", "create b", "create c"}));
  app.Frame(1 / 60.f);
  int lastCreate = IndexOf("create c");
  for (const char* s : {"start a", "start b", "start c"}) EXPECT_GT(IndexOf(s), lastCreate) << s;
}

TEST_F(LifecycleTest, CloneStartsOnceAfterTheCreatorSetItsFields) {
  // The template only serves as a source for clones; the frame below shows that it gets no steps
  // of its own.
  GameObject* tmpl = app.CreateTemplate("villager");
  tmpl->AddComponent<Recorder>()->label = "clone";
  app.Frame(1 / 60.f);
  EXPECT_TRUE(g_events.empty()) << "templates are never created, started or updated";

  // glm::quat takes w first, so this is the identity rotation.
  GameObject* clone = app.Clone(*tmpl, {1, 0, 2}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(g_events, std::vector<std::string>{"create clone"}) << "creation runs inside Clone";
  auto* r = clone->GetComponent<Recorder>();
  r->setByCreator = 7;
  EXPECT_EQ(clone->transform().Position(), glm::vec3(1, 0, 2));

  app.Frame(1 / 60.f);
  app.Frame(1 / 60.f);
  // OnStart copied the field, so 7 rather than 0 proves that the start waited until the code after
  // Clone had set it. The second frame adds an update but no second start.
  EXPECT_EQ(r->seenAtStart, 7);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "start clone"), 1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "update clone"), 2);
  EXPECT_NE(r, tmpl->GetComponent<Recorder>()) << "a clone owns its own components";
}

// Removes its target during its update and reports whether the target is still reachable.
class Remover : public Behaviour<Remover> {
 public:
  Ref<GameObject> target;
  void OnUpdate() override {
    // Only asks for the removal; the object stays reachable until the frame ends.
    if (target) Remove(target.Get());
  }
};

class Observer : public Behaviour<Observer> {
 public:
  Ref<GameObject> target;
  bool sawTargetThisFrame = false;
  void OnUpdate() override { sawTargetThisFrame = static_cast<bool>(target); }
};

TEST_F(LifecycleTest, RemovalIsVisibleLaterInTheFrameAndTakesEffectAtItsEnd) {
  GameObject* victim = app.CreateObject("victim");
  victim->AddComponent<Recorder>()->label = "victim";
  AddRecorder(app.ActiveScene(), "child", victim);
  // The remover is created before the observer so that the observer's update looks at the target
  // after the removal was asked for.
  app.CreateObject("remover")->AddComponent<Remover>()->target = victim;
  auto* observer = app.CreateObject("observer")->AddComponent<Observer>();
  observer->target = victim;
  // These handles watch the object and its component without keeping them alive, and turn false
  // once the removal is done. The raw pointer victim must not be used after that frame.
  Ref<GameObject> handle(victim);
  Ref<Recorder> componentHandle(victim->GetComponent<Recorder>());

  g_events.clear();
  app.Frame(1 / 60.f);
  EXPECT_TRUE(observer->sawTargetThisFrame) << "code later in the removing frame still sees the object";
  EXPECT_FALSE(handle);
  EXPECT_FALSE(componentHandle);
  EXPECT_GE(IndexOf("remove child"), 0);
  EXPECT_LT(IndexOf("remove child"), IndexOf("remove victim")) << "children run their removal step first";
  EXPECT_EQ(app.Find("victim"), nullptr);
  EXPECT_EQ(app.Find("child"), nullptr);
}

TEST_F(LifecycleTest, RemoveNowTakesEffectImmediately) {
  GameObject* o = app.CreateObject("now");
  Ref<GameObject> handle(o);
  // No frame runs between this call and the check, unlike with Remove.
  app.RemoveNow(o);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, InactiveObjectsWaitToStartAndGetNoUpdates) {
  auto* r = AddRecorder(app.ActiveScene(), "sleeper");
  // Switched off before its first frame, so the start is still owed. Once active again, it gets
  // its start and its first update in the same frame.
  r->gameObject()->SetActive(false);
  g_events.clear();
  app.Frame(1 / 60.f);
  EXPECT_TRUE(g_events.empty());
  r->gameObject()->SetActive(true);
  app.Frame(1 / 60.f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"start sleeper", "update sleeper"}));
}

TEST_F(LifecycleTest, SceneChangeKeepsKeptObjectsAndRemovesTheRest) {
  app.RegisterScene("Menu", [](Scene& s) {
    AddRecorder(s, "music");
    AddRecorder(s, "button");
  });
  app.RegisterScene("CityBuilder", [](Scene& s) { AddRecorder(s, "board"); });
  app.LoadSceneNow("Menu");
  app.KeepAcrossScenes(app.Find("music"));
  Ref<GameObject> music(app.Find("music"));
  app.Frame(1 / 60.f);

  g_events.clear();
  // Indices follow the order of registration: Menu is 0 and CityBuilder is 1.
  ASSERT_TRUE(app.LoadScene(1));
  EXPECT_EQ(app.ActiveScene().name(), "Menu") << "a load takes effect at the end of the frame";
  app.Frame(1 / 60.f);
  EXPECT_EQ(app.ActiveScene().name(), "CityBuilder");
  EXPECT_EQ(app.ActiveScene().buildIndex(), 1);
  EXPECT_TRUE(music);
  EXPECT_NE(app.Find("music"), nullptr);
  EXPECT_EQ(app.Find("button"), nullptr);
  EXPECT_GE(IndexOf("remove button"), 0);
  // The old scene's objects are gone before the new scene's are created, so the two never overlap.
  EXPECT_LT(IndexOf("remove button"), IndexOf("create board"));
  // Here -1 is the wanted result: the kept object got no removal step.
  EXPECT_EQ(IndexOf("remove music"), -1);
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  app.RegisterScene("Menu", [](Scene& s) { AddRecorder(s, "button"); });
  app.LoadSceneNow("Menu");
  // An unknown name and an index past the single registered scene both return false and leave no
  // load pending, as the frame below shows.
  EXPECT_FALSE(app.LoadScene("Nowhere"));
  EXPECT_FALSE(app.LoadScene(5));
  app.Frame(1 / 60.f);
  EXPECT_EQ(app.ActiveScene().name(), "Menu");
}

TEST_F(LifecycleTest, FindsByNameTagAndType) {
  GameObject* a = app.CreateObject("Manager");
  a->tag = "Floor";
  a->AddComponent<Recorder>();
  GameObject* hidden = app.CreateObject("Hidden");
  hidden->AddComponent<Recorder>();
  hidden->SetActive(false);
  EXPECT_EQ(app.Find("Manager"), a);
  EXPECT_EQ(app.Find("Hidden"), nullptr);
  EXPECT_EQ(app.FindWithTag("Floor"), a);
  // Inactive objects are left out unless the argument is true, so the count is 1 here and 2 with
  // Hidden.
  EXPECT_EQ(app.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(app.FindObjectsOfType<Recorder>(true).size(), 2u);

  // Lookups follow creation and removal at once.
  GameObject* late = app.CreateObject("Late");
  late->AddComponent<Recorder>();
  EXPECT_EQ(app.FindObjectsOfType<Recorder>().size(), 2u);
  app.RemoveNow(a);
  EXPECT_EQ(app.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(app.FindObjectOfType<Recorder>(), late->GetComponent<Recorder>());
  // Takes effect only at the end of the frame, hence the frame before the check. Hidden still has
  // a Recorder then, but it is inactive and so not found.
  Remove(late);
  app.Frame(1 / 60.f);
  EXPECT_EQ(app.FindObjectOfType<Recorder>(), nullptr);
}

}  // namespace
}  // namespace cb

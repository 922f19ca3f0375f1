/*
 * Drives the pointer over two boxes seen from above and checks which events each box hears, and in
 * which order. Input is queued first and takes effect in the next Frame; a Recorder on each box
 * collects the events, which the tests read through Take.
 */
#include "physics_fixture.h"

#include "platform/render/camera.h"

namespace cb {
namespace {

class BoardPointerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    GameObject* cam = app.CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 20, 0});
    cam->transform().LookAt({0, 0, 0});
    camera = cam->AddComponent<Camera>();
    a = Box("A", {0, 0, 0}, {1, 1, 1});
    b = Box("B", {3, 0, 0}, {1, 1, 1});
    aLog = a->AddComponent<Recorder>();
    bLog = b->AddComponent<Recorder>();
  }
  glm::vec2 ScreenOf(GameObject* o) { return glm::vec2(camera->WorldToScreenPoint(o->transform().Position())); }
  void Frame() { app.Frame(1 / 60.f); }
  // Emptying the log makes each expectation cover only the frames since the previous Take.
  static std::vector<std::string> Take(Recorder* r) {
    std::vector<std::string> out;
    for (const auto& e : r->events) out.push_back(e.what);
    r->events.clear();
    return out;
  }

  Camera* camera = nullptr;
  GameObject *a = nullptr, *b = nullptr;
  Recorder *aLog = nullptr, *bLog = nullptr;
};

using V = std::vector<std::string>;

TEST_F(BoardPointerTest, PressDragReleaseAndHover) {
  input->QueuePointerMove(ScreenOf(a));
  Frame();
  EXPECT_EQ(Take(aLog), (V{"enter", "over"}));
  input->QueuePointerButton(0, true);
  Frame();
  EXPECT_EQ(Take(aLog), (V{"over", "down"}));
  input->QueuePointerMove(ScreenOf(b));
  Frame();
  // The press still belongs to A, so it hears the drag even with the pointer over B.
  EXPECT_EQ(Take(aLog), (V{"exit", "drag"}));
  EXPECT_EQ(Take(bLog), (V{"enter", "over"}));
  input->QueuePointerButton(0, false);
  Frame();
  EXPECT_EQ(Take(aLog), (V{"up"})) << "the release goes to the pressed object wherever the pointer is";
  EXPECT_EQ(Take(bLog), (V{"over"}));
  // Near a screen corner, over neither box.
  input->QueuePointerMove({5, 5});
  Frame();
  EXPECT_EQ(Take(bLog), (V{"exit"}));
}

TEST_F(BoardPointerTest, PressOverTheInterfaceGivesTheBoardNothing) {
  input->QueuePointerMove(ScreenOf(a));
  Frame();
  Take(aLog);
  input->SetPointerOverInterface(true);
  input->QueuePointerButton(0, true);
  Frame();
  // The interface covering the pointer ends the hover as if the pointer had moved away.
  EXPECT_EQ(Take(aLog), (V{"exit"}));
  input->SetPointerOverInterface(false);
  Frame();
  input->QueuePointerButton(0, false);
  Frame();
  // The frame after the interface lets go gives enter and over, the release frame the second over.
  EXPECT_EQ(Take(aLog), (V{"enter", "over", "over"})) << "no drag and no release for a press the interface took";
}

TEST_F(BoardPointerTest, RemovedObjectLosesPressAndHoverSilently) {
  input->QueuePointerMove(ScreenOf(a));
  input->QueuePointerButton(0, true);
  Frame();
  EXPECT_EQ(Take(aLog), (V{"enter", "over", "down"}));
  V late;
  // The recorder goes away with its object, so later events are gathered in a local list instead
  // of its log.
  aLog->react = [&](Recorder&, const std::string& what) { late.push_back(what); };
  app.Remove(a);
  Frame();
  input->QueuePointerButton(0, false);
  Frame();
  EXPECT_EQ(late, V{}) << "no drag, exit or release once the object is being removed";
  EXPECT_EQ(pointer->Pressed(), nullptr);
  EXPECT_EQ(pointer->Hovered(), nullptr);
}

}  // namespace
}  // namespace cb

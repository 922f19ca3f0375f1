/*
 * Sets up an app for physics tests, with helpers that place boxes in it and advance it, and a
 * component that logs its callbacks as strings. A test builds its objects, calls Steps, then reads
 * the logged events, the transforms or the results of queries. The boxes and the steps all work on
 * the one App that the fixture owns.
 */
#pragma once
// A headless app with input and physics, and a component that writes down every callback it gets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/board_pointer.h"
#include "platform/physics/physics_world.h"

namespace cb {

// Events as "<kind> <other object's name>", with the frame they came in.
struct Recorder : Behaviour<Recorder> {
  struct Event {
    std::string what;
    uint64_t frame;
  };
  std::vector<Event> events;
  std::function<void(Recorder&, const std::string&)> react;

  // Compares the whole string, kind and name together, so "trigger enter A" and "trigger enter B"
  // are counted apart.
  int Count(const std::string& what) const {
    int n = 0;
    for (const Event& e : events) n += e.what == what;
    return n;
  }
  void Note(const std::string& what) {
    // Stored before the hook runs, so react already finds this event in events and in Count.
    events.push_back({what, Time::frameCount});
    if (react) react(*this, what);
  }
  void OnCollisionEnter(const Collision& c) override { Note("collision enter " + c.gameObject->name); }
  void OnCollisionStay(const Collision& c) override { Note("collision stay " + c.gameObject->name); }
  void OnCollisionExit(const Collision& c) override { Note("collision exit " + c.gameObject->name); }
  void OnTriggerEnter(Collider& o) override { Note("trigger enter " + o.gameObject()->name); }
  void OnTriggerStay(Collider& o) override { Note("trigger stay " + o.gameObject()->name); }
  void OnTriggerExit(Collider& o) override { Note("trigger exit " + o.gameObject()->name); }
  void OnMouseDown() override { Note("down"); }
  void OnMouseDrag() override { Note("drag"); }
  void OnMouseUp() override { Note("up"); }
  void OnMouseEnter() override { Note("enter"); }
  void OnMouseOver() override { Note("over"); }
  void OnMouseExit() override { Note("exit"); }
};

enum class Body { Static, Kinematic, Dynamic };

class PhysicsFixture : public ::testing::Test {
 protected:
  // Declared first because the initialisers below call AddService on it, and members are
  // initialised in declaration order.
  App app;
  InputSystem* input = app.AddService(std::make_unique<InputSystem>());
  PhysicsWorld* world = app.AddService(std::make_unique<PhysicsWorld>());
  BoardPointer* pointer = app.AddService(std::make_unique<BoardPointer>());

  GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size, Body body = Body::Static,
                  bool trigger = false) {
    GameObject* o = app.CreateObject(name);
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    // A static box gets no Rigidbody at all; the other two kinds get one and differ only in
    // isKinematic.
    if (body != Body::Static) o->AddComponent<Rigidbody>()->isKinematic = body == Body::Kinematic;
    return o;
  }
  // The top face lies at y = 0 (-0.5 + 1 / 2), so a unit box placed at y = 0.5 starts out resting
  // on it.
  GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  // One physics step per frame.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Frame(Time::fixedDeltaTime);
  }
};

}  // namespace cb

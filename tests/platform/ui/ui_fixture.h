/*
 * Builds a small interface for tests and plays pointer input into it. Setup happens in the
 * constructor, so a derived class can use the canvas in its own SetUp without calling a base
 * version. Pointer helpers queue events and then run a frame, in which the services handle them,
 * so results can be checked right after the call.
 */
#pragma once
// A 1920x1080 screen with a canvas at its reference resolution, so canvas units are pixels, and the
// input and event services driven through queued pointer events.
#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cb {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // Screen's size is static and outlives the test, so it is saved here and put back by the
    // destructor.
    savedWidth_ = Screen::width;
    savedHeight_ = Screen::height;
    Screen::width = 1920;
    Screen::height = 1080;
    // The app owns both services; these raw pointers are valid as long as it is.
    input = app.AddService(std::make_unique<InputSystem>());
    events = app.AddService(std::make_unique<EventSystem>());
    canvasObject = app.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  ~UiFixture() override {
    Screen::width = savedWidth_;
    Screen::height = savedHeight_;
  }

  // A rectangle given by its top-left pixel and size.
  GameObject* Element(const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = app.CreateObject(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    // Anchors and pivot sit at the parent's top-left corner. Anchored y grows upwards, hence the
    // minus sign below: a top of 200 becomes -200.
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.f, 1.f);
    rt->sizeDelta = {r.width, r.height};
    rt->anchoredPosition = {r.x, -r.y};
    return o;
  }
  GameObject* ImageElement(const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = Element(name, parent, r);
    o->AddComponent<Image>();
    return o;
  }
  Button* MakeButton(const std::string& name, GameObject* parent, Rect r, int* clicks) {
    Button* b = ImageElement(name, parent, r)->AddComponent<Button>();
    // The counter is held by pointer and must outlive any click on the button.
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }

  void Frame() { app.Frame(1.f / 60.f); }
  void MoveTo(glm::vec2 p) {
    input->QueuePointerMove(p);
    Frame();
  }
  void Press(glm::vec2 p) {
    // The move is queued before the button, so the press lands at p within the same frame.
    input->QueuePointerMove(p);
    input->QueuePointerButton(0, true);
    Frame();
  }
  void Release(glm::vec2 p) {
    input->QueuePointerMove(p);
    input->QueuePointerButton(0, false);
    Frame();
  }
  void Click(glm::vec2 p) {
    // Press and release run in separate frames, so a click takes two.
    Press(p);
    Release(p);
  }

  App app;
  InputSystem* input = nullptr;
  EventSystem* events = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

 private:
  int savedWidth_ = 0;
  int savedHeight_ = 0;
};

}  // namespace cb

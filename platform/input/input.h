#pragma once
// This frame's input: pointer, touches, keys and the wheel. A backend (SDL, the automation driver,
// a test) queues raw events on the InputSystem; at the input step of each frame they become the
// state read here. A single touch also drives the pointer, as on a phone.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/app_service.h"

namespace cb {

enum class Key { Space, Tab, Escape, LeftControl, RightControl, F1, F11, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 deltaPosition{0.f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static glm::vec2 mousePosition();
  // Button 0 is the primary (left) button or the first touch.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // "Mouse ScrollWheel": a tenth of an axis unit per wheel notch this frame (positive away from the
  // user), the step the camera's zoom speed is written for.
  static float GetAxis(const std::string& axisName);
  static constexpr float kScrollAxisPerNotch = 0.1f;

  static int touchCount();
  static Touch GetTouch(int index);
  // The pointer was last placed by a touch, not by the mouse: where a finger left it is no hover.
  static bool pointerIsTouch();
};

class InputSystem : public AppService {
 public:
  // Raw events, in the order they happened.
  void QueuePointerMove(glm::vec2 screen);
  void QueuePointerButton(int button, bool down);
  void QueueKey(Key key, bool down);
  void QueueWheel(float notches);
  void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 screen);

  void ReadInput() override;

  // Set by the interface's event system during pointer dispatch, before the board is given the
  // pointer: a pointer over an interface element belongs to the interface.
  void SetPointerOverInterface(bool over) { pointerOverInterface_ = over; }
  bool PointerOverInterface() const { return pointerOverInterface_; }

  struct State {
    glm::vec2 pointer{0.f};
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyDown[static_cast<int>(Key::Count)] = {};
    bool keyUp[static_cast<int>(Key::Count)] = {};
    float wheel = 0.f;
    std::vector<Touch> touches;
    bool pointerIsTouch = false;
  };
  const State& state() const { return state_; }

 private:
  struct RawEvent {
    enum class Kind { Move, Button, Key, Wheel, Touch } kind;
    glm::vec2 position{0.f};
    int code = 0;
    bool down = false;
    float amount = 0.f;
    TouchPhase phase = TouchPhase::Began;
  };
  std::vector<RawEvent> queue_;
  State state_;
  int pointerFinger_ = -1;  // the finger that drives the pointer
  bool pointerOverInterface_ = false;
};

}  // namespace cb

/*
 * Turns queued raw events into one input state per frame. The Queue methods only append; ReadInput
 * clears what lasts a single frame, plays the queue in order onto the state and empties it. The
 * static getters read that state from the current app's InputSystem, or an empty state when there
 * is none, so a queued event stays invisible until the next ReadInput.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/app.h"

namespace cb {
namespace {
const InputSystem::State& CurrentState() {
  static const InputSystem::State empty;
  if (!App::HasCurrent()) return empty;
  InputSystem* system = App::Current().Service<InputSystem>();
  return system ? system->state() : empty;
}
// Matches the size of the three button arrays. The getters test it first, so a bad index reads as
// false.
bool ValidButton(int b) { return b >= 0 && b < 3; }
int KeyIndex(Key k) { return static_cast<int>(k); }
}  // namespace

glm::vec2 Input::mousePosition() { return CurrentState().pointer; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && CurrentState().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && CurrentState().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && CurrentState().up[b]; }
bool Input::GetKey(Key k) { return CurrentState().keyHeld[KeyIndex(k)]; }
bool Input::GetKeyDown(Key k) { return CurrentState().keyDown[KeyIndex(k)]; }
bool Input::GetKeyUp(Key k) { return CurrentState().keyUp[KeyIndex(k)]; }
float Input::GetAxis(const std::string& axisName) {
  // Three notches in a frame give 0.3; any other axis name gives 0.
  return axisName == "Mouse ScrollWheel" ? CurrentState().wheel * kScrollAxisPerNotch : 0.f;
}
bool Input::pointerIsTouch() { return CurrentState().pointerIsTouch; }
int Input::touchCount() { return static_cast<int>(CurrentState().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = CurrentState().touches;
  // An index out of range gives a default Touch (finger 0, phase Began), so compare it with
  // touchCount() first.
  return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}

void InputSystem::QueuePointerMove(glm::vec2 screen) { queue_.push_back({RawEvent::Kind::Move, screen}); }
void InputSystem::QueuePointerButton(int button, bool down) {
  queue_.push_back({RawEvent::Kind::Button, {}, button, down});
}
void InputSystem::QueueKey(Key key, bool down) { queue_.push_back({RawEvent::Kind::Key, {}, KeyIndex(key), down}); }
void InputSystem::QueueWheel(float notches) { queue_.push_back({RawEvent::Kind::Wheel, {}, 0, false, notches}); }
void InputSystem::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 screen) {
  queue_.push_back({RawEvent::Kind::Touch, screen, fingerId, false, 0.f, phase});
}

void InputSystem::ReadInput() {
  State& s = state_;
  std::fill(std::begin(s.down), std::end(s.down), false);
  std::fill(std::begin(s.up), std::end(s.up), false);
  std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
  std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
  s.wheel = 0.f;
  // Touches that ended last frame are gone; the rest stand still unless an event moves them.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.f);
  }

  // Only a real change sets a flag, so a repeated press is dropped. A press and release within one
  // frame set both down and up and leave held false, so a quick click isn't lost.
  auto setButton = [&](int b, bool down) {
    if (!ValidButton(b) || s.held[b] == down) return;
    s.held[b] = down;
    (down ? s.down : s.up)[b] = true;
  };

  for (const RawEvent& e : queue_) {
    switch (e.kind) {
      case RawEvent::Kind::Move:
        s.pointer = e.position;
        s.pointerIsTouch = false;
        break;
      case RawEvent::Kind::Button: setButton(e.code, e.down); break;
      case RawEvent::Kind::Key:
        if (s.keyHeld[e.code] != e.down) {
          s.keyHeld[e.code] = e.down;
          (e.down ? s.keyDown : s.keyUp)[e.code] = true;
        }
        break;
      case RawEvent::Kind::Wheel: s.wheel += e.amount; break;
      case RawEvent::Kind::Touch: {
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
        if (it == s.touches.end()) {
          // The end of a finger that isn't listed has nothing to close.
          if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) break;
          s.touches.push_back({e.code, e.position, glm::vec2(0.f), TouchPhase::Began});
          // The first finger takes the pointer and presses button 0. When it lifts, a finger
          // already down does not take over; only a new touch can.
          if (pointerFinger_ < 0) {
            pointerFinger_ = e.code;
            s.pointer = e.position;
            s.pointerIsTouch = true;
            setButton(0, true);
          }
          break;
        }
        // Steps add up over the frame: a finger at x = 10 that goes to 14 and then 19 gets a delta
        // of 4 + 5 = 9.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A touch that began this frame stays Began while it moves, but an end replaces Began at
        // once. The ended touch stays listed until the next ReadInput.
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
          it->phase = e.phase;
        } else if (it->phase != TouchPhase::Began) {
          it->phase = TouchPhase::Moved;
        }
        if (e.code == pointerFinger_) {
          s.pointer = e.position;
          if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            // The pointer stays where the finger left it, and pointerIsTouch stays true until the
            // mouse moves.
            setButton(0, false);
            pointerFinger_ = -1;
          }
        }
        break;
      }
    }
  }
  queue_.clear();
}

}  // namespace cb

/*
 * Turns SDL events into calls that queue pointer, wheel, key and touch input on input_. Handle
 * returns true when it queued something and false when the event was ignored or belongs to a
 * capture. Mouse positions are multiplied by pixelScale_ and touches by drawableSize_ to bring
 * both into pixels, so these two must match the current window.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace cb {
namespace {

// Matches keycodes, which follow the keyboard layout; other keys give nullopt and Handle ignores
// them.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
std::optional<int> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

}  // namespace

glm::vec2 SdlInputTranslator::ToPixels(int x, int y) const {
  // At a scale of 2, window position (100, 50) becomes pixel (200, 100).
  return {static_cast<float>(x) * pixelScale_.x, static_cast<float>(y) * pixelScale_.y};
}

bool SdlInputTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Touches arrive as their own events; SDL's synthesized mouse copies would move the pointer twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input_.QueuePointerMove(ToPixels(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A press the inspector takes stays its own; releases always pass so no button sticks.
      if (down && mouseCaptured_) return false;
      std::optional<int> button = ButtonOf(event.button.button);
      if (!button) return false;
      // The move is queued first so that the click lands at its own position, even without a
      // motion event before it.
      input_.QueuePointerMove(ToPixels(event.button.x, event.button.y));
      input_.QueuePointerButton(*button, down);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || mouseCaptured_) return false;
      float notches = static_cast<float>(event.wheel.y);
      // Flipped scrolling reports the opposite sign, so negating it restores the usual direction.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // A purely sideways scroll has y 0 and is dropped.
      if (notches == 0.f) return false;
      input_.QueueWheel(notches);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.repeat) return false;
      // Only presses are held back, so a key pressed before the capture began still gets its
      // release.
      if (down && keyboardCaptured_) return false;
      std::optional<Key> key = KeyOf(event.key.keysym.sym);
      if (!key) return false;
      input_.QueueKey(*key, down);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
      // Finger positions run from 0 to 1: x 0.25 on a 1920 pixel wide drawable is 480.
      glm::vec2 p{event.tfinger.x * drawableSize_.x, event.tfinger.y * drawableSize_.y};
      input_.QueueTouch(static_cast<int>(event.tfinger.fingerId), phase, p);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace cb

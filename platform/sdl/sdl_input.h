#pragma once
// Turns SDL events into the InputSystem's raw events. Mouse and touch coordinates arrive in window
// units (mouse) or 0..1 of the window (touch) and are queued in drawable pixels, the unit Screen
// and the camera use.
#include <glm/glm.hpp>

union SDL_Event;

namespace cb {

class InputSystem;

class SdlInputTranslator {
 public:
  explicit SdlInputTranslator(InputSystem& input) : input_(input) {}

  // Drawable pixels per window unit (window's PixelScale) and the drawable size for touches.
  void SetPixelScale(glm::vec2 scale) { pixelScale_ = scale; }
  void SetDrawableSize(glm::vec2 size) { drawableSize_ = size; }
  // When the inspector has the mouse or keyboard, the game does not get it.
  void SetMouseCaptured(bool captured) { mouseCaptured_ = captured; }
  void SetKeyboardCaptured(bool captured) { keyboardCaptured_ = captured; }

  // True when the event became game input.
  bool Handle(const SDL_Event& event);

 private:
  glm::vec2 ToPixels(int x, int y) const;

  InputSystem& input_;
  glm::vec2 pixelScale_{1.f};
  glm::vec2 drawableSize_{1280.f, 720.f};
  bool mouseCaptured_ = false;
  bool keyboardCaptured_ = false;
};

}  // namespace cb

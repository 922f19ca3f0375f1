#pragma once
// The game's window and its OpenGL 3.3 core context (OpenGL ES 3.0, that is WebGL2, in the browser). Owns SDL's video subsystem while it lives.
// Screen::width/height follow the drawable size (pixels, which differ from window units on a
// high-DPI display).
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace cb {

struct WindowOptions {
  std::string title = "City Builder";
  int width = 1280;
  int height = 720;
  bool hidden = false;  // screenshots and benchmarks need no visible window
  bool vsync = true;
};

class SdlWindow {
 public:
  // Nullptr and a reason when no window or context can be made.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // The SDL video driver in use ("x11", "wayland", "offscreen").
  std::string DriverName() const;

  void SetTitle(const std::string& title);
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // Reads the drawable size into Screen; call after a resize event and once per frame.
  void UpdateScreen();
  glm::ivec2 DrawableSize() const;
  // Drawable pixels per window unit, for converting mouse coordinates.
  glm::vec2 PixelScale() const;
  void Swap();

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

// True when a window system is reachable (X11 or Wayland), judged from the environment.
bool HasDisplay();

}  // namespace cb

/*
 * Opens one SDL window with its OpenGL context and copies the drawable's pixel size into the
 * global Screen. Open brings up SDL, the window and the context in that order, and the destructor
 * takes them down in reverse, also when Open gives up halfway. Within this code only UpdateScreen
 * writes Screen; Open and ToggleFullscreen call it themselves, while other size changes reach
 * Screen when the owner calls it.
 */
#include "platform/sdl/sdl_window.h"

#include "platform/sdl/gl_api.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace cb {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as no display, hence the look at the first character
  // after the null check.
  return (x && *x) || (w && *w);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // No SdlWindow exists yet, so a failure here returns without the destructor's SDL_QuitSubSystem.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // OpenGL ES 3.0 is WebGL2 in the browser.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
  // SDL applies these attributes to windows and contexts made afterwards, so they must all be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  // From here the object answers for the subsystem, so the early returns below clean up through
  // the destructor, which skips handles that are still null.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    if (error) *error = std::string("window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    if (error) *error = std::string("OpenGL context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Late swaps tear rather than stall; plain vsync when that is not offered.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  w->UpdateScreen();
  Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + w->DriverName() + ")");
  return w;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateScreen();
}

bool SdlWindow::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain fullscreen bit, so this is true for either
  // kind of fullscreen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::vec2 SdlWindow::PixelScale() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  glm::ivec2 d = DrawableSize();
  // Avoids dividing by zero. Otherwise a window 1280 units wide with a 2560 pixel drawable gives
  // 2560 / 1280 = 2.
  if (ww <= 0 || wh <= 0) return {1.f, 1.f};
  return {static_cast<float>(d.x) / static_cast<float>(ww), static_cast<float>(d.y) / static_cast<float>(wh)};
}

void SdlWindow::UpdateScreen() {
  glm::ivec2 d = DrawableSize();
  // An empty drawable leaves the last good size in Screen, so code dividing by width or height
  // does not meet a zero from here.
  if (d.x > 0 && d.y > 0) {
    Screen::width = d.x;
    Screen::height = d.y;
  }
  Screen::dpiScale = PixelScale().x;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace cb

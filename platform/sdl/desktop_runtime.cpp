/*
 * Runs the game in a desktop window: it draws the board and the ImGui interface and paces the
 * loop. Open makes the window first, then ImGui on its GL context, then the helpers and app
 * services. Frame pumps events, steps the app, draws the interface and swaps, then tells the idle
 * detector what was shown. That verdict lets the next Frame leave an unchanged picture on the
 * screen and lets RunFor wait longer. Screenshots also pass through Frame, by way of
 * pendingScreenshot_.
 */
#include "platform/sdl/desktop_runtime.h"

#include "platform/sdl/gl_api.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/core/app.h"
#include "platform/core/idle_detector.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/inspector.h"
#include "platform/sdl/publisher_overlay.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/ui_fonts.h"
#include "platform/sdl/ui_painter.h"

namespace cb {
namespace {

// Seconds: after a two-second stall RunFor advances the game by 0.1 s, not 2.
constexpr float kLongestFrame = 0.1f;

// Monotonic, so a change of the system's date cannot bend a frame time; only differences between
// two readings mean anything.
double Clock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The player or the window did something: the loop must not rest.
bool IsActivity(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_FINGERDOWN: case SDL_FINGERUP:
    case SDL_FINGERMOTION: case SDL_MULTIGESTURE: case SDL_WINDOWEVENT:
      return true;
    default:
      return false;
  }
}

void CosyStyle() {
  // Fills in the whole palette, so it must come before the overrides below.
  ImGui::StyleColorsDark();
  ImGuiStyle& s = ImGui::GetStyle();
  s.WindowRounding = 8.f;
  s.FrameRounding = 4.f;
  s.Colors[ImGuiCol_WindowBg] = ImVec4(0.13f, 0.11f, 0.1f, 0.94f);
  s.Colors[ImGuiCol_TitleBgActive] = ImVec4(0.45f, 0.28f, 0.15f, 1.f);
  s.Colors[ImGuiCol_Header] = ImVec4(0.45f, 0.3f, 0.18f, 0.6f);
  s.Colors[ImGuiCol_Tab] = ImVec4(0.35f, 0.22f, 0.13f, 1.f);
  s.Colors[ImGuiCol_TabActive] = ImVec4(0.6f, 0.38f, 0.2f, 1.f);
}

}  // namespace

std::unique_ptr<DesktopRuntime> DesktopRuntime::Open(App& app, const DesktopOptions& options, std::string* error) {
  std::unique_ptr<DesktopRuntime> rt(new DesktopRuntime(app));
  rt->restAllowed_ = options.rest;
  rt->window_ = SdlWindow::Open(options.window, error);
  // The destructor runs on the half-built object here; renderer_ and imgui_ are still unset, so it
  // skips their teardown.
  if (!rt->window_) return nullptr;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the player's files
  CosyStyle();
  ImGui_ImplSDL2_InitForOpenGL(rt->window_->handle(), rt->window_->glContext());
  ImGui_ImplOpenGL3_Init(gl::kShaderVersion);
  rt->imgui_ = true;
  rt->fonts_ = std::make_unique<UiFonts>();
  rt->fonts_->Build(options.fontText);
  rt->painter_ = std::make_unique<UiPainter>(*rt->fonts_);
  rt->inspector_ = std::make_unique<Inspector>();

  InputSystem* input = app.Service<InputSystem>();
  if (input) rt->input_ = std::make_unique<SdlInputTranslator>(*input);
  if (auto* service = app.Service<PublisherService>()) {
    // Null for any other kind of publisher, which then gets no overlay and no Update from Frame.
    rt->publisher_ = dynamic_cast<LocalPublisher*>(&service->publisher());
    if (rt->publisher_) rt->overlay_ = std::make_unique<PublisherOverlay>(*rt->publisher_, *rt->fonts_);
  }
  if (options.audio && !app.Service<AudioSystem>()) {
    // Without a backend the audio system keeps time silently, as in the headless runner.
    app.AddService(std::make_unique<AudioSystem>(SdlAudioBackend::Open()));
  }
  rt->renderer_ = app.AddService(std::make_unique<SceneRenderer>(app));
  return rt;
}

DesktopRuntime::DesktopRuntime(App& app) : app_(app), idle_(std::make_unique<IdleDetector>()) {}

DesktopRuntime::~DesktopRuntime() {
  // The app owns the renderer and outlives this object, so its GPU resources are released here,
  // while window_ and its GL context still exist.
  if (renderer_) renderer_->ReleaseGpuResources();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
}

void DesktopRuntime::PumpEvents() {
  if (input_) {
    input_->SetPixelScale(window_->PixelScale());
    input_->SetDrawableSize(glm::vec2(window_->DrawableSize()));
    ImGuiIO& io = ImGui::GetIO();
    // Both capture flags date from the previous frame, as this frame's interface has not been laid
    // out yet.
    input_->SetMouseCaptured(io.WantCaptureMouse || overlayCovering_);
    input_->SetKeyboardCaptured(io.WantCaptureKeyboard);
  }
  SDL_Event e;
  playerActive_ = false;
  while (SDL_PollEvent(&e)) {
    playerActive_ = playerActive_ || IsActivity(e);
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    // Key repeats are ignored, or holding F11 would keep flipping the window in and out of
    // fullscreen.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      if (e.key.keysym.sym == SDLK_F11) window_->ToggleFullscreen();
      if (e.key.keysym.sym == SDLK_F1) inspector_->Toggle();
    }
    if (input_) input_->Handle(e);
  }
  window_->UpdateScreen();
}

void DesktopRuntime::DrawInterface() {
  const double paintStart = Clock();
  painter_->Paint();
  lastFrame_.paintSeconds = Clock() - paintStart;
  overlayCovering_ = overlay_ && overlay_->Draw();
  inspector_->Draw(app_);
  // Needed even if nothing gets drawn below: it closes the ImGui frame that Frame opened and
  // completes the draw data.
  ImGui::Render();
  // Resting over a picture already on the screen, board and interface alike: nothing to draw or
  // swap (the screen keeps showing it; a window event wakes the loop and redraws).
  const uint64_t interface = painter_->stats().pictureHash;
  const bool boardKept = renderer_ && renderer_->skippedDraw();
  // A waiting screenshot forces a real draw, since it needs a fresh picture to capture.
  presentSkipped_ = boardKept && interface == presentedInterface_ && pendingScreenshot_.empty();
  if (presentSkipped_) return;
  // The board stood still but the interface changed: the back buffer is undefined after a swap, so
  // the board has to go in again beneath the interface.
  if (boardKept) renderer_->DrawPrepared();
  glViewport(0, 0, Screen::width, Screen::height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  presentedInterface_ = interface;
}

bool DesktopRuntime::Frame(float delta) {
  double start = Clock();
  PumpEvents();
  fonts_->RebuildIfNeeded();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (publisher_) publisher_->Update(delta);
  // resting() still holds the previous frame's verdict here, because idle_ is only updated at the
  // end of Frame.
  if (renderer_) renderer_->SetMayReuseLastPicture(resting() && pendingScreenshot_.empty());
  double gameStart = Clock();
  app_.Frame(delta);  // renders the board at its last step
  double gameEnd = Clock();
  DrawInterface();
  lastFrame_.interfaceSeconds = Clock() - gameEnd;
  lastFrame_.interfaceVertices = ImGui::GetDrawData() ? ImGui::GetDrawData()->TotalVtxCount : 0;
  // Captured before the swap, after which the back buffer's contents are no longer defined.
  if (!pendingScreenshot_.empty()) {
    screenshotOk_ = WriteScreenshot(pendingScreenshot_, Screen::width, Screen::height);
    pendingScreenshot_.clear();
  }
  const double swapStart = Clock();
  if (!presentSkipped_) window_->Swap();
  // The -1 keeps skipped swaps out of the pacer's average, as RunFor passes on only values from
  // zero up.
  lastFrame_.swapSeconds = presentSkipped_ ? -1.0 : Clock() - swapStart;
  double end = Clock();
  // The board is drawn inside the app's frame; count it as drawing.
  double board = renderer_ ? renderer_->stats().seconds : 0.0;
  lastFrame_.frameSeconds = end - start;
  // With 5 ms in app_.Frame, 3 ms of it the board, the game gets 2 ms; a 9 ms frame then leaves 7
  // ms as drawing, which also takes in event handling and the swap.
  lastFrame_.gameSeconds = std::max(0.0, (gameEnd - gameStart) - board);
  lastFrame_.drawSeconds = lastFrame_.frameSeconds - lastFrame_.gameSeconds;
  inspector_->RecordFrame(static_cast<float>(lastFrame_.frameSeconds), static_cast<float>(lastFrame_.gameSeconds),
                          static_cast<float>(lastFrame_.drawSeconds));
  // The inspector's timings move every frame: while it is open the loop never rests.
  idle_->Frame(playerActive_ || inspector_->visible(), PictureHash(), delta);
  // A quit is reported only after the whole frame has run, so callers never stop halfway through
  // one.
  return !quit_ && !app_.QuitRequested();
}

// What this frame showed: the board, the interface and the publisher's panels.
uint64_t DesktopRuntime::PictureHash() const {
  // The cb:: is needed: inside this method the bare name means the method itself.
  cb::PictureHash h;
  h.Add(renderer_ ? renderer_->pictureHash() : 0);
  h.Add(painter_->stats().pictureHash);
  // Width fills the upper 32 bits and height the lower, so 800x600 and 600x800 give different
  // values.
  h.Add(static_cast<uint64_t>(Screen::width) << 32 | static_cast<uint64_t>(Screen::height));
  if (publisher_) {
    // Rounded up so that the countdown changes the hash once a second: 4.7 and 4.2 both add 5, 3.9
    // adds 4.
    h.Add(static_cast<uint64_t>(std::ceil(publisher_->RewardSecondsLeft())));
    h.Add(static_cast<uint64_t>(std::hash<std::string>()(publisher_->ActiveInfoPanel())));
  }
  return h.value();
}

bool DesktopRuntime::resting() const { return restAllowed_ && idle_->Resting(); }

bool DesktopRuntime::Screenshot(const std::string& path) {
  // Runs one more full frame, which moves the game on by 1/60 s; Frame writes the file and sets
  // screenshotOk_.
  pendingScreenshot_ = path;
  screenshotOk_ = false;
  Frame(1.f / 60.f);
  return screenshotOk_;
}

int DesktopRuntime::Run() {
  // A negative duration means no time limit.
  RunFor(-1.0);
  return 0;
}

LoopStats DesktopRuntime::RunFor(double seconds) {
  SDL_DisplayMode mode;
  const bool known = SDL_GetWindowDisplayMode(window_->handle(), &mode) == 0 && mode.refresh_rate > 0;
  // Falls back to 60 Hz when SDL reports no rate; a 144 Hz display gives a period of about 6.9 ms.
  FramePacer pacer(1.0 / (known ? mode.refresh_rate : 60));
  LoopStats stats;
  stats.displayHz = 1.0 / pacer.period();
  Log::Info("desktop: pacing to " + std::to_string(static_cast<int>(std::lround(stats.displayHz))) + " Hz" +
            (known ? "" : " (the display's rate is unknown)"));
  const double begin = Clock();
  double last = begin;
  float delta = 1.f / 60.f;
  // The frame that returns false ends the loop before it is counted in the stats.
  while (Frame(delta)) {
    const bool rest = resting();
    ++stats.frames;
    stats.restingFrames += rest ? 1 : 0;
    stats.presentedFrames += presentSkipped_ ? 0 : 1;
    if (lastFrame_.swapSeconds >= 0.0) pacer.NoteSwap(lastFrame_.swapSeconds);
    // sleep_for is precise to a fraction of a millisecond; SDL_Delay's whole milliseconds let a
    // 60 Hz loop run at 62-66 frames a second.
    if (double wait = pacer.WaitAfter(last, Clock(), pacer.PeriodFor(rest)); wait > 0.0)
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // Read after the sleep, so delta covers work and wait together: 4 ms of work and 12 ms asleep
    // step the next frame by 16 ms.
    double now = Clock();
    delta = std::clamp(static_cast<float>(now - last), 0.f, kLongestFrame);
    last = now;
    if (seconds >= 0.0 && now - begin >= seconds) break;
  }
  stats.seconds = Clock() - begin;
  return stats;
}

int DesktopRuntime::RunForScreenshot(long long frames, const std::string& path) {
  const float step = 1.f / 60.f;
  // Runs one frame fewer than asked, because Screenshot renders the last: for 10, nine here and
  // the tenth there. An early quit still takes the screenshot.
  for (long long i = 0; i + 1 < frames; ++i)
    if (!Frame(step)) break;
  return Screenshot(path) ? 0 : 1;
}

}  // namespace cb

#include "platform/sdl/desktop_runtime.h"

#include "platform/sdl/gl_api.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/app.h"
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

constexpr float kLongestFrame = 0.1f;

double Clock() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void CosyStyle() {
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
  rt->window_ = SdlWindow::Open(options.window, error);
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

DesktopRuntime::DesktopRuntime(App& app) : app_(app) {}

DesktopRuntime::~DesktopRuntime() {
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
    input_->SetMouseCaptured(io.WantCaptureMouse || overlayCovering_);
    input_->SetKeyboardCaptured(io.WantCaptureKeyboard);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      if (e.key.keysym.sym == SDLK_F11) window_->ToggleFullscreen();
      if (e.key.keysym.sym == SDLK_F1) inspector_->Toggle();
    }
    if (input_) input_->Handle(e);
  }
  window_->UpdateScreen();
}

void DesktopRuntime::DrawInterface() {
  painter_->Paint();
  overlayCovering_ = overlay_ && overlay_->Draw();
  inspector_->Draw(app_);
  ImGui::Render();
  glViewport(0, 0, Screen::width, Screen::height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool DesktopRuntime::Frame(float delta) {
  double start = Clock();
  PumpEvents();
  fonts_->RebuildIfNeeded();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (publisher_) publisher_->Update(delta);
  double gameStart = Clock();
  app_.Frame(delta);  // renders the board at its last step
  double gameEnd = Clock();
  DrawInterface();
  if (!pendingScreenshot_.empty()) {
    screenshotOk_ = WriteScreenshot(pendingScreenshot_, Screen::width, Screen::height);
    pendingScreenshot_.clear();
  }
  window_->Swap();
  double end = Clock();
  // The board is drawn inside the app's frame; count it as drawing.
  double board = renderer_ ? renderer_->stats().seconds : 0.0;
  lastFrame_.frameSeconds = end - start;
  lastFrame_.gameSeconds = std::max(0.0, (gameEnd - gameStart) - board);
  lastFrame_.drawSeconds = lastFrame_.frameSeconds - lastFrame_.gameSeconds;
  inspector_->RecordFrame(static_cast<float>(lastFrame_.frameSeconds), static_cast<float>(lastFrame_.gameSeconds),
                          static_cast<float>(lastFrame_.drawSeconds));
  return !quit_ && !app_.QuitRequested();
}

bool DesktopRuntime::Screenshot(const std::string& path) {
  pendingScreenshot_ = path;
  screenshotOk_ = false;
  Frame(1.f / 60.f);
  return screenshotOk_;
}

int DesktopRuntime::Run() {
  SDL_DisplayMode mode;
  const bool known = SDL_GetWindowDisplayMode(window_->handle(), &mode) == 0 && mode.refresh_rate > 0;
  const FramePacer pacer(1.0 / (known ? mode.refresh_rate : 60));
  double last = Clock();
  float delta = 1.f / 60.f;
  while (Frame(delta)) {
    if (double wait = pacer.WaitAfter(last, Clock()); wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    double now = Clock();
    delta = std::clamp(static_cast<float>(now - last), 0.f, kLongestFrame);
    last = now;
  }
  return 0;
}

int DesktopRuntime::RunForScreenshot(long long frames, const std::string& path) {
  const float step = 1.f / 60.f;
  for (long long i = 0; i + 1 < frames; ++i)
    if (!Frame(step)) break;
  return Screenshot(path) ? 0 : 1;
}

}  // namespace cb

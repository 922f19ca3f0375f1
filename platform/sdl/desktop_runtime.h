#pragma once
// The desktop game around an App: the window, SDL input, the board renderer (an AppService), the
// interface painter, the publisher's overlay, the F1 inspector, F11 fullscreen and SDL2_mixer
// audio. Frame() is one whole frame: events, the game's frame (which renders the board), the
// interface, then the swap.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/sdl_window.h"

namespace cb {

class App;
class IdleDetector;
class Inspector;
class LocalPublisher;
class PublisherOverlay;
class SceneRenderer;
class SdlInputTranslator;
class UiFonts;
class UiPainter;

// The last frame, split: the game's own step, and the drawing (board, interface, swap).
struct FrameTimes {
  double frameSeconds = 0.0;
  double gameSeconds = 0.0;
  double drawSeconds = 0.0;
  double swapSeconds = 0.0;  // -1: nothing was swapped (a resting frame kept the picture)
  double interfaceSeconds = 0.0;  // painting and submitting the interface (bars, labels, HUD)
  double paintSeconds = 0.0;      // ... of it painting (walking the canvases into draw lists)
  int interfaceVertices = 0;      // the interface's triangles' corners this frame
};

// What a timed run of the play loop did.
struct LoopStats {
  long long frames = 0;
  long long restingFrames = 0;  // run while the loop rested
  long long presentedFrames = 0;  // drawn and swapped (a resting frame over an unchanged picture is not)
  double seconds = 0.0;         // wall time
  double displayHz = 0.0;       // the rate it paced to at full speed
};

struct DesktopOptions {
  WindowOptions window;
  bool audio = true;
  // The texts the game shows, in every language: the interface font is chosen for them.
  std::string fontText;
  bool rest = true;  // false: the loop keeps the display's rate even while nothing moves
};

class DesktopRuntime {
 public:
  // Adds the renderer (and an audio system when the app has none) to the app. Nullptr and a
  // reason when the window or its context cannot be made.
  static std::unique_ptr<DesktopRuntime> Open(App& app, const DesktopOptions& options, std::string* error);
  ~DesktopRuntime();

  // One frame of `delta` seconds (the caller measures and clamps it). False once the player closed
  // the window or the game asked to quit.
  bool Frame(float delta);
  // Writes the frame just drawn; call between Frame's drawing and the next Frame (see Run).
  bool Screenshot(const std::string& path);

  // The play loop: real frame times, clamped so a stall does not leap the game ahead, at the
  // display's rate, resting at a lower rate while nothing on the screen changes (IdleDetector).
  int Run();
  // The play loop for this many seconds of wall time (or until the window closes).
  LoopStats RunFor(double seconds);
  // Whether the loop would rest after the last frame.
  bool resting() const;
  // Renders `frames` frames on a fixed 1/60 s step and writes the last one as a PNG.
  int RunForScreenshot(long long frames, const std::string& path);

  SdlWindow& window() { return *window_; }
  SceneRenderer& renderer() { return *renderer_; }
  UiPainter& painter() { return *painter_; }
  UiFonts& fonts() { return *fonts_; }
  Inspector& inspector() { return *inspector_; }
  const FrameTimes& lastFrameTimes() const { return lastFrame_; }

 private:
  explicit DesktopRuntime(App& app);
  void PumpEvents();
  void DrawInterface();
  uint64_t PictureHash() const;

  App& app_;
  std::unique_ptr<SdlWindow> window_;
  SceneRenderer* renderer_ = nullptr;  // owned by the app
  std::unique_ptr<SdlInputTranslator> input_;
  std::unique_ptr<UiFonts> fonts_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<Inspector> inspector_;
  std::unique_ptr<PublisherOverlay> overlay_;
  LocalPublisher* publisher_ = nullptr;
  bool imgui_ = false;
  bool quit_ = false;
  bool overlayCovering_ = false;
  bool playerActive_ = false;  // input or window events in the last frame
  bool restAllowed_ = true;
  bool presentSkipped_ = false;     // the last frame kept the picture on the screen
  uint64_t presentedInterface_ = 0;  // the interface's signature on the screen
  std::unique_ptr<IdleDetector> idle_;
  std::string pendingScreenshot_;
  bool screenshotOk_ = false;
  FrameTimes lastFrame_;
};

}  // namespace cb

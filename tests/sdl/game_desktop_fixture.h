#pragma once
// The real game scene in a hidden desktop window: the game installed on a fresh App with a store in
// memory and seed 1, the window opened after it, "CityBuilder" loaded and ten frames drawn.
#include <gtest/gtest.h>

#include <string>

#include "content/game_setup.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "sdl/desktop_fixture.h"

namespace cb::test {

class GameDesktopFixture : public DesktopFixture {
 protected:
  void SetUp() override {
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app = std::make_unique<App>();
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    options.seed = 1;
    InstallGame(*app, std::move(options));
    DesktopOptions desktop;
    desktop.window.hidden = true;
    desktop.window.vsync = false;
    desktop.audio = false;
    std::string error;
    runtime = DesktopRuntime::Open(*app, desktop, &error);
    if (!runtime) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    app->LoadSceneNow("CityBuilder");
    Frames(10);
    ASSERT_NE(Camera::main(), nullptr);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Frame(1.f / 60.f);
  }
};

}  // namespace cb::test

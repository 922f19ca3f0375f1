#pragma once
// A hidden desktop window (SDL's off-screen driver when there is no display) around a fresh App,
// with helpers to read the drawn frame back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/sdl/desktop_runtime.h"

namespace cb::test {

class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app = std::make_unique<App>();
    app->AddService(std::make_unique<InputSystem>());
    DesktopOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    options.audio = false;
    std::string error;
    runtime = DesktopRuntime::Open(*app, options, &error);
    if (!runtime) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
  }
  void TearDown() override {
    runtime.reset();
    app.reset();
  }

  // An empty board scene seen from above at the game's angle: its camera, and a floor.
  Camera* OpenBoardWithCamera() {
    app->RegisterScene("Board", [](Scene&) {});
    app->LoadSceneNow("Board");
    GameObject* cam = app->CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.f, 12.f, -12.f});
    cam->transform().LookAt({0.f, 0.f, 0.f});
    Camera* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.f;
    app->CreateObject("Floor")->tag = "Floor";
    return camera;
  }

  // Draws one frame and keeps its pixels (RGB, top row first).
  void DrawFrame() {
    std::string path = std::string(std::getenv("CB_TEST_BIN_DIR") ? std::getenv("CB_TEST_BIN_DIR") : "/tmp") + "/" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    ASSERT_TRUE(runtime->Screenshot(path)) << path;
    shotPath = path;
    pixels = ReadPng(path, width, height);
    ASSERT_FALSE(pixels.empty());
  }
  glm::vec3 Pixel(float x, float y) const {
    int ix = std::clamp(static_cast<int>(x), 0, width - 1), iy = std::clamp(static_cast<int>(y), 0, height - 1);
    const unsigned char* p = &pixels[(static_cast<size_t>(iy) * static_cast<size_t>(width) + static_cast<size_t>(ix)) * 3];
    return glm::vec3(p[0], p[1], p[2]) / 255.f;
  }
  static std::vector<unsigned char> ReadPng(const std::string& path, int& w, int& h);

  std::unique_ptr<App> app;
  std::unique_ptr<DesktopRuntime> runtime;
  std::vector<unsigned char> pixels;
  int width = 0, height = 0;
  std::string shotPath;
};

}  // namespace cb::test

// The menu scene. Until the main menu exists it holds only a way back into the game.
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"

namespace cb {

void BuildMenuScene(Scene& scene) {
  UiKit kit(scene);
  GameObject* canvas = kit.ScreenCanvas("Menu Canvas", 0);
  kit.Overlay(canvas, "Menu Backdrop", {0.3f, 0.45f, 0.3f, 1.f}, true);
  kit.Label(canvas, "Title Text", "村庄", {anchor::Center, {0, 200}, {900, 160}}, 120.f);
  Button* play = kit.MakeButton(canvas, "Play Button", "开始", {anchor::Center, {0, -60}, {420, 120}});
  play->onClick.Add([] {
    Time::timeScale = 1.f;
    App::Current().LoadScene("CityBuilder");
  });
}

}  // namespace cb

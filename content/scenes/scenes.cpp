#include "content/scenes/scenes.h"

#include "platform/core/app.h"

namespace cb {

void BuildMenuScene(Scene& scene);
void BuildCityBuilderScene(Scene& scene);

void RegisterScenes(App& app) {
  app.RegisterScene("Menu", BuildMenuScene);
  app.RegisterScene("CityBuilder", BuildCityBuilderScene);
}

void BuildMenuScene(Scene& scene) { scene.Create("Main Menu"); }

void BuildCityBuilderScene(Scene& scene) {
  GameObject* floor = scene.Create("Floor");
  floor->tag = "Floor";
}

}  // namespace cb

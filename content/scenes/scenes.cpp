/*
 * Registers each scene's builder under its name, in the build order scenes.h gives.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/scene_builders.h"
#include "platform/core/app.h"

namespace cb {

void RegisterScenes(App& app) {
  app.RegisterScene("Menu", BuildMenuScene);
  app.RegisterScene("CityBuilder", BuildCityBuilderScene);
}

}  // namespace cb

// The save manager and the game scene's start hook. The manager is kept across scenes, so whichever
// scene makes it first serves the whole run; later copies remove themselves.
#include "content/content_service.h"
#include "content/scenes/save_notices.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/persistence/city_builder_initializer.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/running_state_keeper.h"
#include "platform/core/scene.h"

namespace cb {
namespace {

constexpr int kBlueprintKind = 24;  // the blueprint element's place in the catalogue

}  // namespace

GameObject* CreateSaveManager(Scene& scene, const ContentService* content) {
  GameObject* object = scene.Create("Save Manager");
  auto* manager = object->AddComponent<SaveManager>();
  if (content && content->recipeBook()) {
    manager->recipeBook = content->recipeBook();
    if (const GameObject* blueprint = manager->recipeBook->Template(kBlueprintKind))
      manager->blueprintTemplate = blueprint;
  }
  return object;
}

void AddSaveToCityBuilder(CityBuilderParts& parts) {
  CreateSaveManager(parts.scene, parts.content);
  parts.scene.Create("City Builder Initializer")->AddComponent<CityBuilderInitializer>();
  parts.scene.Create("Running State Keeper")->AddComponent<RunningStateKeeper>();
  UiKit kit(parts.scene);
  AddDamagedSaveNotice(parts.scene, kit, parts.popups);
  AddStoreTroubleNotice(parts.scene, kit, parts.popups);
}

}  // namespace cb

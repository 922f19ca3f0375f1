// The game scene's battle manager, with the authored battle numbers and a bar above every battle,
// and the fenced animal farm where animals stand still.
#include "content/content_service.h"
#include "content/scenes/scene_builders.h"
#include "game/board/board_layers.h"
#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace cb {
namespace {

const glm::vec3 kFarmPosition{-8.5f, 0.f, 4.5f};
constexpr float kFarmSize = 3.f;

void BuildAnimalFarm(Scene& scene) {
  GameObject* farm = scene.Create("Animal Farm");
  farm->tag = Animal::kFarmTag;
  farm->layer = kIgnoreRaycastLayer;  // presses go through the fence to the animals inside
  farm->transform().SetPosition(kFarmPosition);
  auto* area = farm->AddComponent<BoxCollider>();
  area->isTrigger = true;
  area->size = {kFarmSize, 2.f, kFarmSize};
  area->center = {0.f, 1.f, 0.f};
  Material wood(Material::kStandardShader, {0.55f, 0.4f, 0.25f, 1.f});
  wood.SetColor("_AccentColor", {0.45f, 0.62f, 0.3f, 1.f});
  farm->AddComponent<MeshRenderer>("farm", wood);
}

}  // namespace

void AddCreaturesToCityBuilder(CityBuilderParts& parts) {
  GameObject* bars = parts.scene.Create("Battle Sliders");
  auto* battles = parts.scene.Create("Battle Manager")->AddComponent<BattleManager>();
  battles->sliderParent = bars;
  if (parts.content) {
    battles->ApplySettings(parts.content->content().battle);
    battles->sliderTemplate = parts.content->progressBarTemplate();
  }
  BuildAnimalFarm(parts.scene);
}

}  // namespace cb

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
  // A fenced straw yard with a gate, so the pen reads as a place for animals; wood in the accent.
  GameObject* ground = scene.Create("Farm Ground", farm);
  Material look(Material::kStandardShader, {0.78f, 0.68f, 0.4f, 1.f});
  look.SetColor("_AccentColor", {0.5f, 0.34f, 0.2f, 1.f});
  ground->AddComponent<MeshRenderer>("pen", look);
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

#include "content/catalogue/element_factory.h"

#include "game/board/board_layers.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/creatures/human.h"
#include "game/goals/blueprint.h"
#include "platform/core/app.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

glm::vec4 Rgba(const RgbColor& c) { return {c.r, c.g, c.b, 1.f}; }

void AddCollider(GameObject& object, const ColliderSettings& settings) {
  const auto& s = settings.size;
  switch (settings.shape) {
    case ColliderShape::Box: object.AddComponent<BoxCollider>()->size = {s[0], s[1], s[2]}; break;
    case ColliderShape::Sphere: object.AddComponent<SphereCollider>()->radius = s[0] * 0.5f; break;
    case ColliderShape::Capsule: {
      auto* capsule = object.AddComponent<CapsuleCollider>();
      capsule->radius = s[0] * 0.5f;
      capsule->height = s[1];
      break;
    }
  }
}

void AddNameLabel(App& app, GameObject& element, const ElementDefinition& definition) {
  GameObject* label = app.CreateTemplate("Name Text Canvas", &element);
  label->transform().SetLocalPosition({0.f, ElementHalfHeight(definition) / definition.look.scale + 0.6f, 0.f});
  auto* canvas = label->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = 5;
  label->AddComponent<RectTransform>()->sizeDelta = {3.f, 0.6f};
  GameObject* textObject = app.CreateTemplate("Name Text", label);
  textObject->AddComponent<RectTransform>()->Stretch();
  auto* text = textObject->AddComponent<Text>(definition.name);
  text->fontSize = 0.45f;
  label->SetActive(false);
}

// The blueprint's own label, always shown: the products of the recipe it reveals.
void AddBlueprint(App& app, GameObject& element, const ElementDefinition& definition) {
  auto* blueprint = element.AddComponent<Blueprint>();
  GameObject* label = app.CreateTemplate("Blueprint Text Canvas", &element);
  label->transform().SetLocalPosition({0.f, ElementHalfHeight(definition) / definition.look.scale + 0.5f, 0.f});
  auto* canvas = label->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = 5;
  label->AddComponent<RectTransform>()->sizeDelta = {4.f, 0.6f};
  GameObject* textObject = app.CreateTemplate("Blueprint Text", label);
  textObject->AddComponent<RectTransform>()->Stretch();
  textObject->AddComponent<Text>(definition.name)->fontSize = 0.4f;
  blueprint->blueprintTextPath = "Blueprint Text Canvas/Blueprint Text";
}

}  // namespace

float ElementHalfHeight(const ElementDefinition& definition) {
  const auto& s = definition.collider.size;
  float h = definition.collider.shape == ColliderShape::Box || definition.collider.shape == ColliderShape::Capsule
                ? s[1] * 0.5f
                : s[0] * 0.5f;
  return h * definition.look.scale;
}

GameObject* BuildElementTemplate(App& app, const ElementDefinition& definition) {
  GameObject* object = app.CreateTemplate(definition.name);
  object->layer = kElementLayer;
  object->transform().SetLocalScale(glm::vec3(definition.look.scale));

  Material look(Material::kStandardShader, Rgba(definition.look.color));
  look.SetColor("_AccentColor", Rgba(definition.look.accentColor.value_or(definition.look.color)));
  look.SetColor(Material::kOutlineColor, {0.f, 0.f, 0.f, 1.f});
  object->AddComponent<MeshRenderer>(definition.look.mesh, look);

  AddCollider(*object, definition.collider);
  auto* body = object->AddComponent<Rigidbody>();
  body->mass = definition.body.mass;
  body->freezeRotation = true;  // board pieces slide and hop; they never tumble over
  body->drag = 0.2f;

  auto* element = object->AddComponent<Element>();
  element->elementIndex = definition.elementIndex;
  element->isDestructable = definition.isDestructable;
  element->maxUses = definition.maxUses;
  element->price = definition.price;
  element->unsellable = definition.unsellable;
  element->jumpForce = definition.jumpForce;
  element->horizontalRandomness = definition.horizontalRandomness;

  if (definition.draggable) object->AddComponent<DraggableObject>()->floatHeight = definition.floatHeight;
  if (definition.human || definition.animal) object->AddComponent<Animator>();
  if (definition.human) object->AddComponent<Human>()->health = definition.human->health;
  if (definition.hasNameLabel) AddNameLabel(app, *object, definition);
  if (definition.HasBehaviour("Blueprint")) AddBlueprint(app, *object, definition);
  return object;
}

SharedRecipeBook BuildRecipeBook(App& app, const GameContent& content) {
  auto book = std::make_shared<RecipeBook>();
  book->recipes = content.recipes;
  for (const ElementDefinition& definition : content.elements)
    book->possibleElements.emplace_back(BuildElementTemplate(app, definition));
  for (const Ref<GameObject>& tmpl : book->possibleElements)
    if (auto* blueprint = tmpl ? tmpl->GetComponent<Blueprint>() : nullptr) blueprint->recipeBook = book;
  return book;
}

}  // namespace cb

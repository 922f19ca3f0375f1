#include "content/catalogue/element_factory.h"

#include <string>

#include "content/catalogue/health_bar.h"

#include "game/board/board_layers.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/creatures/animal.h"
#include "game/creatures/human.h"
#include "game/goals/blueprint.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"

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

// The content's shown name where it has one for a language, else the key.
ShownText ShownNameOf(const ElementDefinition& definition) {
  ShownText shown = definition.shownName;
  for (std::string* text : {&shown.zh, &shown.en})
    if (text->empty()) *text = definition.name;
  return shown;
}

// The label shown while the piece is hovered or carried: its name (or a blueprint's products) over
// the price the volcano pays, which the game fills in when the label shows. The same size over
// every kind, just above the piece and its health bar.
GameObject* AddPieceLabel(App& app, GameObject& element, const ElementDefinition& definition, float width) {
  GameObject* label = CreateWorldCanvasTemplate(app, "Name Text Canvas", &element, {width, 1.2f}, 5);
  const float scale = definition.look.scale;
  label->transform().SetLocalScale(glm::vec3(1.f / scale));
  label->transform().SetLocalPosition({0.f, (ElementHalfHeight(definition) + 1.05f) / scale, 0.f});
  Text* price = AddWorldLabel(app, *label, "Price Text", "", 0.44f);
  price->gameObject()->GetComponent<RectTransform>()->anchorMax.y = 0.42f;
  return label;
}

// The main line of a piece's label, in the upper part of it.
Text* AddLabelLine(App& app, GameObject& label, const std::string& name, const std::string& text) {
  Text* line = AddWorldLabel(app, label, name, text, 0.6f);
  line->gameObject()->GetComponent<RectTransform>()->anchorMin.y = 0.42f;
  return line;
}

void AddNameLabel(App& app, GameObject& element, const ElementDefinition& definition) {
  GameObject* label = AddPieceLabel(app, element, definition, 3.6f);
  const ShownText shown = ShownNameOf(definition);
  AddLabelLine(app, *label, "Name Text", shown.Current())->gameObject()->AddComponent<LocalizedText>(shown);
  label->SetActive(false);
}

// Local height of the bar: just above the collider, under the name label.
float HealthBarHeight(const ElementDefinition& definition) {
  return ElementHalfHeight(definition) / definition.look.scale + 0.35f;
}

// The death spawns name element kinds that may come later in the catalogue; BuildRecipeBook fills
// them in once every template exists.
void AddAnimal(App& app, GameObject& object, const ElementDefinition& definition) {
  const AnimalSettings& settings = *definition.animal;
  auto* animal = object.AddComponent<Animal>();
  animal->maxHealth = settings.maxHealth;
  animal->health = settings.maxHealth;
  animal->deathSpawnAmount = settings.deathSpawnAmount;
  animal->moveSpeed = settings.moveSpeed;
  animal->directionChangeInterval = settings.directionChangeInterval;
  animal->rotationOffset = settings.rotationOffset;
  animal->ignoreCollisions = settings.ignoreCollisions;
  // The models are centred on their colliders, so standing on the floor is half a height up.
  animal->standHeight = ElementHalfHeight(definition);
  AddHealthBar(app, object, HealthBarHeight(definition), settings.maxHealth);
}

void LinkDeathSpawns(RecipeBook& book, const GameContent& content) {
  for (const ElementDefinition& definition : content.elements) {
    if (!definition.animal) continue;
    const GameObject* tmpl = book.Template(definition.elementIndex);
    Animal* animal = tmpl ? tmpl->GetComponent<Animal>() : nullptr;
    if (!animal) continue;
    animal->deathSpawnObjects.clear();
    for (int index : definition.animal->deathSpawnObjects) {
      if (const GameObject* spawn = book.Template(index)) {
        animal->deathSpawnObjects.emplace_back(spawn);
      } else {
        Log::Warning("Death spawn " + std::to_string(index) + " of " + definition.name + " is not in the catalogue.");
      }
    }
  }
}

// The blueprint's label names the products of the recipe it reveals; like a name it shows while
// the blueprint is hovered or carried.
void AddBlueprint(App& app, GameObject& element, const ElementDefinition& definition) {
  auto* blueprint = element.AddComponent<Blueprint>();
  GameObject* label = AddPieceLabel(app, element, definition, 6.f);
  // The blueprint writes its own label (and rewrites it when the language changes).
  AddLabelLine(app, *label, "Blueprint Text", ShownNameOf(definition).Current());
  label->SetActive(false);
  blueprint->blueprintTextPath = "Name Text Canvas/Blueprint Text";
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
  if (definition.human) {
    object->AddComponent<Human>()->health = definition.human->health;
    AddHealthBar(app, *object, HealthBarHeight(definition), definition.human->health);
  }
  if (definition.animal) AddAnimal(app, *object, definition);
  if (definition.hasNameLabel) AddNameLabel(app, *object, definition);
  if (definition.HasBehaviour("Blueprint")) AddBlueprint(app, *object, definition);
  return object;
}

SharedRecipeBook BuildRecipeBook(App& app, const GameContent& content) {
  auto book = std::make_shared<RecipeBook>();
  book->recipes = content.recipes;
  for (const ElementDefinition& definition : content.elements) {
    book->possibleElements.emplace_back(BuildElementTemplate(app, definition));
    book->shownNames.push_back(definition.shownName);
    book->shownPlurals.push_back(definition.shownPlural);
  }
  LinkDeathSpawns(*book, content);
  for (const Ref<GameObject>& tmpl : book->possibleElements)
    if (auto* blueprint = tmpl ? tmpl->GetComponent<Blueprint>() : nullptr) blueprint->recipeBook = book;
  return book;
}

}  // namespace cb

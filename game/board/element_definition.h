#pragma once
// Everything needed to build one element template: the object's look, collider and body, the
// Element settings, and the optional villager or animal settings. Position in the catalogue is the
// element index.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/rgb_color.h"
#include "platform/core/language.h"

namespace cb {

struct ElementLook {
  std::string mesh;                     // mesh kind key: "villager", "tree", "rock", "food", ...
  RgbColor color;                       // base colour
  std::optional<RgbColor> accentColor;  // second colour for meshes that have one (leaves, trim)
  float scale = 1.0f;
};

enum class ColliderShape { Box, Sphere, Capsule };

struct ColliderSettings {
  ColliderShape shape = ColliderShape::Box;
  // Box: full extents x, y, z. Sphere: diameter in size[0]. Capsule: diameter in size[0], total
  // height in size[1]. All before look.scale is applied.
  std::array<float, 3> size{1.0f, 1.0f, 1.0f};
};

struct BodySettings {
  float mass = 1.0f;
};

// Settings of the Human behaviour (index 0).
struct HumanSettings {
  int health = 10;
};

// Settings of the Animal behaviour. deathSpawnObjects are element indexes; at death each of the
// deathSpawnAmount spawns is drawn uniformly from them, so a repeated index is a heavier chance.
struct AnimalSettings {
  int maxHealth = 10;
  int deathSpawnAmount = 1;
  std::vector<int> deathSpawnObjects;
  float moveSpeed = 2.0f;
  float directionChangeInterval = 3.0f;
  float rotationOffset = 180.0f;
  bool ignoreCollisions = false;
};

struct ElementDefinition {
  int elementIndex = 0;
  std::string name;  // the template object's name: a stable key, never shown
  ElementLook look;
  ColliderSettings collider;
  BodySettings body;

  // Element settings.
  bool isDestructable = false;
  int maxUses = 1;
  int price = 0;
  bool unsellable = false;
  float jumpForce = 5.0f;
  float horizontalRandomness = 1.0f;

  bool hasNameLabel = true;  // a "Name Text Canvas" child with the name
  bool draggable = true;     // carries a DraggableObject
  float floatHeight = 1.0f;  // DraggableObject hover height

  std::vector<std::string> behaviours;  // "Human", "Animal", "Blueprint"
  std::optional<HumanSettings> human;   // present exactly when behaviours has "Human"
  std::optional<AnimalSettings> animal; // present exactly when behaviours has "Animal"

  // What the player reads for this kind, per language (the content's text table); `name` stays the
  // key that saves, recipes and scripts use.
  ShownText shownName;
  // The same where a count above one comes before it ("2 Villagers"); Chinese has no plural, so
  // its text is the name.
  ShownText shownPlural;

  bool HasBehaviour(std::string_view behaviour) const {
    for (const std::string& b : behaviours) {
      if (b == behaviour) return true;
    }
    return false;
  }
};

}  // namespace cb

#pragma once
// Turns the authored element definitions into template objects (mesh, collider, body, Element and the
// behaviours each kind carries, name label) and gathers them with the recipes into the recipe book.
#include "content/content_loader.h"
#include "game/board/recipe_book.h"

namespace cb {

class App;
class GameObject;

GameObject* BuildElementTemplate(App& app, const ElementDefinition& definition);
SharedRecipeBook BuildRecipeBook(App& app, const GameContent& content);

// Height of the element's collider above its origin's centre: the name label hangs above it.
float ElementHalfHeight(const ElementDefinition& definition);

}  // namespace cb

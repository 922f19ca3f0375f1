#pragma once
// The short effects the game clones over the board: the puff where a piece appears or is sold, the
// "+N 金币" that rises from the volcano, and the flourish of a finished recipe. Each removes itself.
#include "game/board/recipe_book.h"
#include "platform/core/ref.h"

namespace cb {

class App;
class GameObject;

struct EffectTemplates {
  Ref<GameObject> puff;
  Ref<GameObject> coinPopup;
  Ref<GameObject> flourish;
};

EffectTemplates BuildEffectTemplates(App& app);
// Every draggable kind of the book puffs where it shows up and where it is sold.
void GiveEveryPieceThePuff(const RecipeBook& book, GameObject* puff);

}  // namespace cb

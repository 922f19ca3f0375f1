#pragma once
// The content loaded at start, kept for the whole run: the authored records and the recipe book
// built from them (templates included).
#include "content/catalogue/effect_templates.h"
#include "content/content_loader.h"
#include "game/board/recipe_book.h"
#include "platform/core/app_service.h"
#include "platform/core/game_object.h"

namespace cb {

class ContentService : public AppService {
 public:
  explicit ContentService(GameContent content) : content_(std::move(content)) {}

  const GameContent& content() const { return content_; }
  const SharedRecipeBook& recipeBook() const { return recipeBook_; }
  void SetRecipeBook(SharedRecipeBook book) { recipeBook_ = std::move(book); }
  const Ref<GameObject>& progressBarTemplate() const { return progressBar_; }
  void SetProgressBarTemplate(GameObject* bar) { progressBar_ = bar; }
  const EffectTemplates& effects() const { return effects_; }
  void SetEffects(EffectTemplates effects) { effects_ = std::move(effects); }

  // The current App's content, or nullptr.
  static ContentService* Current();

 private:
  GameContent content_;
  SharedRecipeBook recipeBook_;
  Ref<GameObject> progressBar_;
  EffectTemplates effects_;
};

}  // namespace cb

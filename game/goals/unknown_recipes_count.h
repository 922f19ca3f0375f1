#pragma once
// The blueprint panel's count of recipes still to be found, beside the cards of the known ones.
#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class Text;

class UnknownRecipesCount : public Behaviour<UnknownRecipesCount> {
 public:
  Ref<Text> label;
  int recipeCount = 0;  // the recipes of the book

  // Recipes of the book not yet discovered.
  int Unknown() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Refresh();
  int shownUnknown_ = -1;
  Language shownIn_ = Language::Chinese;
  LanguageSubscription language_;  // a switch rewrites it at once, shown or not
};

}  // namespace cb

/*
 * Counts the book's recipes missing from the discovered set and writes the number into a label.
 * OnUpdate polls through Refresh, which sets the text only when the count or the language differs
 * from what it last wrote.
 */
#include "game/goals/unknown_recipes_count.h"

#include "game/goals/blueprint.h"
#include "platform/ui/text.h"

namespace cb {

// With 10 recipes and 0, 3 and 10 discovered, index 10 is skipped and 8 remain.
int UnknownRecipesCount::Unknown() const {
  int known = 0;
  // The set may hold indexes past the book (a blueprint bought after the last recipe): not recipes.
  for (int index : Blueprint::discoveredBlueprints.Get()) known += index >= 0 && index < recipeCount;
  return recipeCount - known;
}

void UnknownRecipesCount::OnCreate() {
  Refresh();
  language_.Follow([this] { Refresh(); });
}

void UnknownRecipesCount::OnUpdate() { Refresh(); }

void UnknownRecipesCount::Refresh() {
  Text* text = label.Get();
  if (!text) return;
  const int unknown = Unknown();
  if (unknown == shownUnknown_ && CurrentLanguage() == shownIn_) return;
  shownUnknown_ = unknown;
  shownIn_ = CurrentLanguage();
  const std::string n = std::to_string(unknown);
  text->SetText(unknown == 0 ? Shown("所有配方都已发现", "Every recipe has been found")
                             : Shown("还有 " + n + " 个配方未发现", n + (unknown == 1 ? " recipe" : " recipes") + " still unknown"));
}

}  // namespace cb

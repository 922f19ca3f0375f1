// The blueprint panel's count of recipes still unknown follows the discovered set and the language.
#include <gtest/gtest.h>

#include "game/goals/blueprint.h"
#include "game/goals/unknown_recipes_count.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

TEST(UnknownRecipesCount, CountsTheBooksRecipesNotYetDiscoveredInTheShownLanguage) {
  App app;
  GameObject* object = app.CreateObject("Unknown Recipes Text");
  auto* text = object->AddComponent<Text>();
  auto* count = object->AddComponent<UnknownRecipesCount>();
  count->label = text;
  count->recipeCount = 5;
  Blueprint::discoveredBlueprints = std::set<int>{1, 3, 9};  // 9 lies past the book: not a recipe
  app.Frame(1.f / 60.f);
  EXPECT_EQ(count->Unknown(), 3);
  EXPECT_EQ(text->text(), "还有 3 个配方未发现");

  SetCurrentLanguage(Language::English);
  app.Frame(1.f / 60.f);
  EXPECT_EQ(text->text(), "3 recipes still unknown");

  Blueprint::discoveredBlueprints = std::set<int>{0, 1, 2, 3};
  app.Frame(1.f / 60.f);
  EXPECT_EQ(text->text(), "1 recipe still unknown");
  Blueprint::discoveredBlueprints = std::set<int>{0, 1, 2, 3, 4};
  app.Frame(1.f / 60.f);
  EXPECT_EQ(text->text(), "Every recipe has been found");
}

}  // namespace
}  // namespace cb

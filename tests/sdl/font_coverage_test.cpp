// The interface font holds every character the game can show in either language: the labels of
// both scenes, the runtime texts (blueprint labels and cards for every recipe, task rows, the meal
// screen, the shop), the content's table and the publisher's screens.
#include <gtest/gtest.h>

#include <imgui.h>

#include <set>
#include <string>

#include "content/content_service.h"
#include "content/game_setup.h"
#include "content/shown_text_sample.h"
#include "game/goals/blueprint.h"
#include "game/goals/blueprint_ui_manager.h"
#include "game/settlement/hunger_screen_manager.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/core/language.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_texts.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/ui_fonts.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

void Step(App& app, int frames = 1) {
  for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
}

void Collect(App& app, std::set<std::string>& texts) {
  for (Text* text : app.FindObjectsOfType<Text>(true)) texts.insert(text->text());
}

// Drives a headless game through every state that writes a text, in one language.
void CollectShownTexts(Language language, std::set<std::string>& texts) {
  App app;
  GameOptions options;
  options.prefsStore = MakeMemoryPreferenceStore();
  options.publisher = std::make_unique<FakePublisher>();
  options.seed = 1;
  InstallGame(app, std::move(options));
  SetCurrentLanguage(language);
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  Step(app);
  Collect(app, texts);

  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  Step(app);
  const SharedRecipeBook& book = ContentService::Current()->recipeBook();
  const GameObject* blueprintKind = book->Template(GetNewItem::kBlueprintIndex);
  ASSERT_NE(blueprintKind, nullptr);
  for (int recipe = 0; recipe < static_cast<int>(book->recipes.size()); ++recipe) {
    auto* blueprint = app.Clone(*blueprintKind, {0.f, 1.f, 0.f}, glm::quat(1, 0, 0, 0))->GetComponent<Blueprint>();
    blueprint->recipeIndex = recipe;
    blueprint->isLoaded = true;  // every one stays, whatever was discovered before
  }
  Step(app, 2);  // the blueprints start, each rebuilding the cards
  ASSERT_EQ(Blueprint::discoveredBlueprints->size(), book->recipes.size());
  if (auto* shop = app.FindObjectOfType<GetNewItem>()) shop->ShowButtonLevel();
  Collect(app, texts);
  for (auto [hungry, dead] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}}) {
    HungerScreenManager::Instance->ShowHungerScreen(hungry, dead);
    Collect(app, texts);
  }
}

TEST(FontCoverage, TheInterfaceFontHoldsEveryCharacterOfBothLanguages) {
  std::set<std::string> texts;
  CollectShownTexts(Language::Chinese, texts);
  CollectShownTexts(Language::English, texts);
  App app;
  GameOptions options;
  options.prefsStore = MakeMemoryPreferenceStore();
  InstallGame(app, std::move(options));
  const std::string sample = ShownTextSample(ContentService::Current()->content());
  texts.insert(sample);
  for (const std::string& text : AllPublisherTexts()) texts.insert(text);

  std::set<char32_t> characters;
  for (const std::string& text : texts)
    for (char32_t c : DecodeUtf8(text))
      if (c > 0x20) characters.insert(c);
  ASSERT_GT(characters.size(), 300u) << "both languages' texts were read";
  EXPECT_TRUE(characters.count(U'或')) << "blueprint labels joined in Chinese";
  EXPECT_TRUE(characters.count(U'燧')) << "a shown element name";

  const FontChoice font = ChooseInterfaceFont(sample);
  ASSERT_TRUE(font.found()) << "install fonts-wqy-microhei";
  std::vector<char32_t> missing =
      MissingFromFace(font.file, font.faceIndex, std::vector<char32_t>(characters.begin(), characters.end()));
  std::string shown;
  for (char32_t c : missing) shown += " U+" + std::to_string(static_cast<unsigned>(c));
  EXPECT_TRUE(missing.empty()) << font.file << " lacks" << shown;
}

// The game's own characters are in the interface face from the first frame, rare ones included,
// so showing a shown name never waits for an atlas rebuild.
TEST(FontCoverage, TheGameTextsAreBakedIntoTheInterfaceFaceFromTheStart) {
  const ImWchar rare = 0x71E7;  // 燧, of "燧石" (flint): outside the common simplified set
  for (const char* gameText : {"", "燧石"}) {
    ImGui::CreateContext();
    UiFonts fonts;
    fonts.Build(gameText);
    if (!fonts.HasCJK()) {
      ImGui::DestroyContext();
      GTEST_SKIP() << "install fonts-wqy-microhei";
    }
    EXPECT_EQ(fonts.interfaceFont()->FindGlyphNoFallback(rare) != nullptr, *gameText != '\0') << gameText;
    ImGui::DestroyContext();
  }
}

TEST(FontCoverage, AFaceThatIsNotInstalledHoldsNothing) {
  EXPECT_EQ(MissingFromFace("/nonexistent/font.ttf", 0, {U'A', U'村'}), (std::vector<char32_t>{U'A', U'村'}));
}

}  // namespace
}  // namespace cb

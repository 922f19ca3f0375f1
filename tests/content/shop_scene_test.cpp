// The shop in the real game scene: the glide to a bought item shows it without turning the board or
// leaving it, and comes back once the item has landed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/game_setup.h"
#include "game/board/element.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/ui_queries.h"

namespace cb {
namespace {

TEST(ShopScene, ThePurchaseGlideShowsTheItemKeepsTheBoardInViewAndComesBack) {
  App app;
  GameOptions options;
  options.prefsStore = MakeMemoryPreferenceStore();
  options.seed = 3;
  InstallGame(app, std::move(options));
  ASSERT_TRUE(app.LoadSceneNow("CityBuilder"));
  for (int i = 0; i < 2; ++i) app.Frame(1 / 60.f);
  Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  const glm::quat before = camera->transform().Rotation();
  const glm::vec3 home = camera->transform().Position();
  const std::vector<Element*> piecesBefore = app.FindObjectsOfType<Element>();

  GameObject* manager = app.Find("Manager");
  ASSERT_TRUE(manager);
  manager->GetComponent<GameManager>()->AddCoins(1);
  ASSERT_EQ(UiQueries::Click("Shop Button"), "");
  std::vector<Element*> bought = app.FindObjectsOfType<Element>();
  std::erase_if(bought, [&](Element* e) { return std::find(piecesBefore.begin(), piecesBefore.end(), e) != piecesBefore.end(); });
  ASSERT_EQ(bought.size(), 1u);
  const glm::vec3 landing = bought.front()->transform().Position();  // where it appears, above the board
  for (int i = 0; i < 95; ++i) app.Frame(1 / 60.f);  // the glide takes 1.5 s

  const glm::quat after = camera->transform().Rotation();
  EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.f, 1e-4f) << "same angle as before the purchase";
  const glm::vec3 onScreen = camera->WorldToScreenPoint({landing.x, 0.f, landing.z});
  EXPECT_GT(onScreen.x / Screen::width, 0.15f);
  EXPECT_LT(onScreen.x / Screen::width, 0.85f);
  EXPECT_GT(onScreen.y / Screen::height, 0.15f);
  EXPECT_LT(onScreen.y / Screen::height, 0.85f);
  // The middle of the screen still looks at the board, which is 28 units across.
  const Ray middle = camera->ScreenPointToRay({Screen::width / 2.f, Screen::height / 2.f});
  const glm::vec3 looked = middle.origin + middle.direction * (-middle.origin.y / middle.direction.y);
  EXPECT_LE(std::abs(looked.x), 10.f);
  EXPECT_LE(std::abs(looked.z), 10.f);

  for (int i = 0; i < 6 * 60; ++i) app.Frame(1 / 60.f);  // the item lands, the camera goes home
  EXPECT_LT(glm::distance(camera->transform().Position(), home), 1e-4f);
}

}  // namespace
}  // namespace cb
